// The type registry as a host sees it: found by name in the loaded library,
// looked up case-insensitively, answers given as text.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "types/registry.h"

namespace {

std::string Answer(const char* type, int answer) {
  char buf[256];
  const int n = QX_TypeAnswerText(QX_FindType(type), answer, buf, sizeof buf);
  EXPECT_GE(n, 0) << type << " " << answer;
  return buf;
}

TEST(TypeRegistry, IsExportedByNameForHostsThatLoadTheLibrary) {
  using RegistryFn = const QX_TypeEntry* (*)(int*);
  auto fn = reinterpret_cast<RegistryFn>(dlsym(RTLD_DEFAULT, "QX_TypeRegistry"));
  ASSERT_NE(fn, nullptr);
  int n = 0;
  EXPECT_EQ(fn(&n), QX_TypeRegistry(nullptr));
  int kinds[6] = {};
  for (int i = 0; i < n; ++i) {
    const int k = fn(nullptr)[i].kind;
    ASSERT_TRUE(k >= QX_TYPE_VARIABLE && k <= QX_TYPE_LOGICAL_PARAMETER);
    ++kinds[k];
  }
  EXPECT_EQ(kinds[QX_TYPE_VARIABLE], 189);
  EXPECT_EQ(kinds[QX_TYPE_OPTION_LIST], 114);
  EXPECT_EQ(kinds[QX_TYPE_INTEGER_PARAMETER], 5);
  EXPECT_EQ(kinds[QX_TYPE_REAL_PARAMETER], 4);
  EXPECT_EQ(kinds[QX_TYPE_LOGICAL_PARAMETER], 1);
}

TEST(TypeRegistry, FindsTypesIgnoringCase) {
  const QX_TypeEntry* t = QX_FindType("QX_FLOW_MOL_LIQ_REV");
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->base, "QX_FLOW_MOL_REV");
  EXPECT_EQ(QX_FindType("qx_flow_mol_liq_rev"), t);
  EXPECT_EQ(QX_FindType("QX_FLOW_MOL_LIQ_RE"), nullptr);
  EXPECT_EQ(QX_FindType(""), nullptr);
  EXPECT_EQ(QX_FindType(nullptr), nullptr);
}

TEST(TypeRegistry, GivesEachAnswerAsText) {
  struct Case {
    const char* type;
    int answer;
    const char* text;
  } cases[] = {
      {"QX_FLOW_MOL_LIQ_REV", QX_ANSWER_VALUE, "10"},
      {"QX_FLOW_MOL_LIQ_REV", QX_ANSWER_LOWER, "-1e+10"},
      {"QX_FLOW_MOL_LIQ_REV", QX_ANSWER_QUANTITY, "MoleFlow"},
      {"QX_FLOW_MOL_LIQ_REV", QX_ANSWER_UNIT, "kmol/hr"},
      {"QX_FLOW_MOL_LIQ_REV", QX_ANSWER_ROW, "11"},
      {"QX_FLOW_MOL_LIQ_REV", QX_ANSWER_COLUMN, "3"},
      {"QX_DIFFUS_LIQ", QX_ANSWER_VALUE, "1.5e-05"},
      {"QX_TIME_", QX_ANSWER_VALUE, "0.0001"},
      {"QX_YESNOHIDE", QX_ANSWER_VALID, "\"Hide\", \"No\", \"Yes\""},
      {"QX_YESNOHIDE", QX_ANSWER_VALUE, "Yes"},
      {"QX_POLKINETICSTYPE", QX_ANSWER_VALID, "\"\", \"Free-Radical\", \"Zeigler Natta\""},
      {"QX_HOLDUPBASIS", QX_ANSWER_VALID, "1, 2, 3"},
      {"QX_HOLDUPBASIS", QX_ANSWER_VALUE, "1"},
      {"QX_TIMESCALERPARAMETER", QX_ANSWER_DESCRIPTION, "Seconds per model time unit"},
      {"QX_DISCHARGEAREACALCTYPE", QX_ANSWER_VALUE, "false"},
      // Answers a kind of type does not give are empty.
      {"QX_YESNO", QX_ANSWER_LOWER, ""},
      {"QX_DISCHARGEAREACALCTYPE", QX_ANSWER_UNIT, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer(c.type, c.answer), c.text) << c.type << " " << c.answer;
}

TEST(TypeRegistry, CutsLongTextsAndRefusesBadRequests) {
  const QX_TypeEntry* t = QX_FindType("QX_EXPORTFLASHTYPE");
  ASSERT_NE(t, nullptr);
  char small[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(QX_TypeAnswerText(t, QX_ANSWER_VALUE, small, 6), 19);  // "Pressure & enthalpy"
  EXPECT_STREQ(small, "Press");
  char one[1] = {'x'};
  EXPECT_EQ(QX_TypeAnswerText(t, QX_ANSWER_VALUE, one, 1), 19);
  EXPECT_EQ(one[0], '\0');

  char buf[16];
  EXPECT_EQ(QX_TypeAnswerText(nullptr, QX_ANSWER_VALUE, buf, sizeof buf), -1);
  EXPECT_EQ(QX_TypeAnswerText(t, QX_ANSWER_VALUE, nullptr, 16), -2);
  EXPECT_EQ(QX_TypeAnswerText(t, QX_ANSWER_VALUE, buf, 0), -2);
  EXPECT_EQ(QX_TypeAnswerText(t, -1, buf, sizeof buf), -3);
  EXPECT_EQ(QX_TypeAnswerText(t, QX_ANSWER_COUNT, buf, sizeof buf), -3);
}

}  // namespace
