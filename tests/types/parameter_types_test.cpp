// The typed parameters: their answers against their tables, and the property
// VALID of the two integer parameters restricted to 1, 2 and 3.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "types/parameter_types.h"
#include "types/registry.h"

namespace {

// Cells the type sets itself; a blank (empty) cell is the runtime's answer.
struct ExpectedParameter {
  const char* name;
  int kind;
  const char* value;
  const char* lower;
  const char* upper;
  const char* quantity;
  const char* unit;
  const char* rowCol;
  const char* description;
  std::vector<int> valid;  // empty: no valid set of its own
};

const std::vector<ExpectedParameter>& Expected() {
  static const std::vector<ExpectedParameter> rows = {
      {"QX_HOLDUPBASIS", QX_TYPE_INTEGER_PARAMETER, "1", "", "", "", "", "", "", {1, 2, 3}},
      {"QX_RPHASETYP", QX_TYPE_INTEGER_PARAMETER, "", "", "", "", "", "", "", {1, 2, 3}},
      {"QX_INTEGERPARAMETER0", QX_TYPE_INTEGER_PARAMETER, "0", "", "", "", "", "", "", {}},
      {"QX_NUMSECTIONSPARAM", QX_TYPE_INTEGER_PARAMETER, "1", "1", "", "", "", "", "", {}},
      {"QX_POLYPOINTSPARAM", QX_TYPE_INTEGER_PARAMETER, "0", "0", "", "", "", "", "", {}},
      {"QX_CPMASSPARAM", QX_TYPE_REAL_PARAMETER, "1.0", "0.1", "10.0", "MassHeatCapacity", "kJ/kg/K", "49, 6", "", {}},
      {"QX_LENGTHPARAMETER", QX_TYPE_REAL_PARAMETER, "1.0", "0.0", "5000000.0", "Length", "m", "17, 1", "", {}},
      {"QX_FLASHSMOOTHTOL", QX_TYPE_REAL_PARAMETER, "1e-06", "0.0", "0.1", "", "", "", "", {}},
      {"QX_TIMESCALERPARAMETER", QX_TYPE_REAL_PARAMETER, "3600.0", "1e-09", "1000000000.0", "", "", "",
       "Seconds per model time unit", {}},
      {"QX_DISCHARGEAREACALCTYPE", QX_TYPE_LOGICAL_PARAMETER, "false", "", "", "", "", "", "", {}},
  };
  return rows;
}

const char* BaseOf(int kind) {
  switch (kind) {
    case QX_TYPE_INTEGER_PARAMETER: return "QX_INTEGERPARAMETER";
    case QX_TYPE_REAL_PARAMETER: return "QX_REALPARAMETER";
    default: return "QX_LOGICALPARAMETER";
  }
}

// The runtime's own answers, for the cells a type leaves blank.
QX_TypeAnswers RuntimeAnswers(int kind) {
  QX_TypeAnswers a{};
  if (kind == QX_TYPE_INTEGER_PARAMETER) {
    const QX_INTEGERPARAMETER p(false);
    a.object[QX_ANSWER_VALUE] = p.QX_DefaultVALUE();
    a.object[QX_ANSWER_LOWER] = p.QX_DefaultLOWER();
    a.object[QX_ANSWER_UPPER] = p.QX_DefaultUPPER();
    a.object[QX_ANSWER_VALID] = p.QX_DefaultVALID();
  } else if (kind == QX_TYPE_REAL_PARAMETER) {
    const QX_REALPARAMETER p(false);
    a.object[QX_ANSWER_VALUE] = p.QX_DefaultVALUE();
    a.object[QX_ANSWER_LOWER] = p.QX_DefaultLOWER();
    a.object[QX_ANSWER_UPPER] = p.QX_DefaultUPPER();
    a.object[QX_ANSWER_QUANTITY] = p.QX_DefaultPHYSICALQUANTITY();
    a.object[QX_ANSWER_UNIT] = p.QX_DefaultBASEUOMNAME();
    a.row = p.QX_PQRow();
    a.column = p.QX_PQCol();
    a.description = p.QX_DefaultDESCRIPTION();
  } else {
    const QX_LOGICALPARAMETER p(false);
    a.object[QX_ANSWER_VALUE] = p.QX_DefaultVALUE();
  }
  return a;
}

TEST(ParameterTypes, EveryAnswerIsTheTablesOrTheRuntimes) {
  int n = 0;
  const QX_TypeEntry* all = QX_TypeRegistry(&n);
  std::map<std::string, const QX_TypeEntry*> registered;
  for (int i = 0; i < n; ++i)
    if (all[i].kind >= QX_TYPE_INTEGER_PARAMETER) registered.emplace(all[i].name, &all[i]);
  EXPECT_EQ(registered.size(), Expected().size());

  for (const auto& row : Expected()) {
    SCOPED_TRACE(row.name);
    auto it = registered.find(row.name);
    ASSERT_NE(it, registered.end());
    const QX_TypeEntry* e = it->second;
    EXPECT_EQ(e->kind, row.kind);
    EXPECT_STREQ(e->base, BaseOf(row.kind));
    QX_TypeAnswers a{};
    e->ask(&a);
    const QX_TypeAnswers runtime = RuntimeAnswers(row.kind);

    unsigned own = 0;
    const std::pair<int, const char*> numbers[] = {
        {QX_ANSWER_VALUE, row.value}, {QX_ANSWER_LOWER, row.lower}, {QX_ANSWER_UPPER, row.upper}};
    for (const auto& [answer, cell] : numbers) {
      const QX_Value* got = a.object[answer];
      if (!*cell) {
        EXPECT_EQ(got, runtime.object[answer]) << "answer " << answer;
        continue;
      }
      own |= 1u << answer;
      ASSERT_NE(got, nullptr) << "answer " << answer;
      EXPECT_NE(got, runtime.object[answer]);
      if (row.kind == QX_TYPE_LOGICAL_PARAMETER) {
        EXPECT_EQ(got->Logical(), std::string(cell) == "true");
      } else if (row.kind == QX_TYPE_INTEGER_PARAMETER) {
        EXPECT_EQ(got->Integer(), std::stoi(cell));
        EXPECT_EQ(got->Real(), std::stod(cell));
      } else {
        EXPECT_EQ(got->Real(), std::stod(cell));
      }
    }
    const std::pair<int, const char*> texts[] = {{QX_ANSWER_QUANTITY, row.quantity}, {QX_ANSWER_UNIT, row.unit}};
    for (const auto& [answer, cell] : texts) {
      if (!*cell) {
        EXPECT_EQ(a.object[answer], runtime.object[answer]);
        continue;
      }
      own |= 1u << answer;
      ASSERT_NE(a.object[answer], nullptr);
      EXPECT_STREQ(a.object[answer]->Text(), cell);
    }
    if (*row.rowCol) {
      own |= (1u << QX_ANSWER_ROW) | (1u << QX_ANSWER_COLUMN);
      EXPECT_EQ(std::to_string(a.row) + ", " + std::to_string(a.column), row.rowCol);
    } else {
      EXPECT_EQ(a.row, runtime.row);
      EXPECT_EQ(a.column, runtime.column);
    }
    if (*row.description) {
      own |= 1u << QX_ANSWER_DESCRIPTION;
      EXPECT_STREQ(a.description, row.description);
    } else if (row.kind == QX_TYPE_REAL_PARAMETER) {
      EXPECT_STREQ(a.description, runtime.description);
    }
    if (!row.valid.empty()) {
      own |= 1u << QX_ANSWER_VALID;
      ASSERT_NE(a.object[QX_ANSWER_VALID], nullptr);
      const QX_SetValue& set = a.object[QX_ANSWER_VALID]->Set();
      ASSERT_EQ(set.Size(), static_cast<int>(row.valid.size()));
      for (int i = 0; i < set.Size(); ++i) EXPECT_EQ(set.IntegerAt(i), row.valid[static_cast<std::size_t>(i)]);
    } else if (row.kind == QX_TYPE_INTEGER_PARAMETER) {
      EXPECT_EQ(a.object[QX_ANSWER_VALID], runtime.object[QX_ANSWER_VALID]);
    }
    EXPECT_EQ(e->own, own);
  }
}

TEST(ParameterTypes, AnswersAreBuiltOnceAndKeptPerType) {
  QX_HOLDUPBASIS a(false), b(false);
  QX_RPHASETYP r(false);
  EXPECT_EQ(a.QX_DefaultVALID(), b.QX_DefaultVALID());
  EXPECT_NE(a.QX_DefaultVALID(), r.QX_DefaultVALID());
  EXPECT_EQ(a.QX_DefaultVALID()->Set(), r.QX_DefaultVALID()->Set());
  QX_TIMESCALERPARAMETER t(false), u(false);
  EXPECT_EQ(t.QX_DefaultVALUE(), u.QX_DefaultVALUE());
  EXPECT_EQ(t.QX_DefaultVALUE()->Real(), 3600.0);
  QX_LENGTHPARAMETER l(false);
  EXPECT_EQ(l.QX_PQRow(), 17);
  EXPECT_EQ(l.QX_PQCol(), 1);
}

// A member built with true starts from its type's answers.
TEST(ParameterTypes, AMemberStartsFromItsTypesAnswers) {
  QX_TIMESCALERPARAMETER scaler;
  EXPECT_EQ(scaler.Real(), 3600.0);
  EXPECT_EQ(scaler.Lower(), 1e-09);
  EXPECT_EQ(scaler.Upper(), 1e9);
  QX_CPMASSPARAM cp;
  EXPECT_STREQ(cp.PhysicalQuantity(), "MassHeatCapacity");
  EXPECT_STREQ(cp.BaseUnit(), "kJ/kg/K");
  QX_NUMSECTIONSPARAM sections;
  EXPECT_EQ(sections.Integer(), 1);
  EXPECT_EQ(sections.Lower(), 1);
  QX_DISCHARGEAREACALCTYPE discharge;
  EXPECT_FALSE(discharge.Logical());
  QX_HOLDUPBASIS basis;
  EXPECT_EQ(basis.Integer(), 1);
  EXPECT_TRUE(basis.IsValid(3));
  EXPECT_FALSE(basis.IsValid(4));
  EXPECT_FALSE(basis.IsValid(0));
}

// The property VALID holds the first place of the two restricted integer
// types; the runtime's own properties follow it, one place further on.
template <class T>
class ValidProperty : public ::testing::Test {};
using Restricted = ::testing::Types<QX_HOLDUPBASIS, QX_RPHASETYP>;
TYPED_TEST_SUITE(ValidProperty, Restricted);

TYPED_TEST(ValidProperty, IsFoundByNameWhateverTheCase) {
  TypeParam p;
  QX_Containable* valid = p.FindProperty("VALID");
  ASSERT_NE(valid, nullptr);
  EXPECT_EQ(valid, &p.VALID());
  EXPECT_EQ(p.FindProperty("valid"), valid);
  EXPECT_EQ(p.FindProperty("Valid"), valid);
  EXPECT_EQ(p.FindProperty("LOWER"), p.QX_INTEGERPARAMETER::FindProperty("LOWER"));
  EXPECT_EQ(p.FindProperty("VALIDX"), nullptr);
  EXPECT_EQ(p.FindProperty(nullptr), p.QX_INTEGERPARAMETER::FindProperty(nullptr));
  const QX_SetValue& set = p.QX_VALIDValue();
  ASSERT_EQ(set.Size(), 3);
  EXPECT_TRUE(set.Contains(1) && set.Contains(2) && set.Contains(3));
}

TYPED_TEST(ValidProperty, NumbersItFirstAndTheRuntimesPropertiesAfterIt) {
  TypeParam p;
  EXPECT_EQ(p.FindPropertyById(1), &p.VALID());
  for (int id = 1; id <= 3; ++id)
    EXPECT_EQ(p.FindPropertyById(id + 1), p.QX_INTEGERPARAMETER::FindPropertyById(id)) << id;

  int id = 0;
  EXPECT_TRUE(p.PropertyNameToId("VALID", id));
  EXPECT_EQ(id, 1);
  id = 0;
  EXPECT_TRUE(p.PropertyNameToId("valid", id));
  EXPECT_EQ(id, 1);

  // Name to id and back agree for the runtime's properties too.
  for (const char* name : {"LOWER", "upper"}) {
    int base = 0, mine = 0;
    ASSERT_TRUE(p.QX_INTEGERPARAMETER::PropertyNameToId(name, base)) << name;
    ASSERT_TRUE(p.PropertyNameToId(name, mine)) << name;
    EXPECT_EQ(mine, base + 1) << name;
    EXPECT_EQ(p.FindPropertyById(mine), p.FindProperty(name)) << name;
  }
}

TYPED_TEST(ValidProperty, LeavesTheIdAloneForAnUnknownNameAndRejectsIdsBelowOne) {
  TypeParam p;
  for (const char* name : {"NOSUCH", "", static_cast<const char*>(nullptr)}) {
    int id = 7;
    EXPECT_FALSE(p.PropertyNameToId(name, id));
    EXPECT_EQ(id, 7) << (name ? name : "(null)");
  }
  for (int id : {0, -1, INT_MIN}) EXPECT_EQ(p.FindPropertyById(id), nullptr) << id;
  EXPECT_EQ(p.FindPropertyById(1000), nullptr);
}

}  // namespace
