#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/set_builtins.h"
#include "zvt/value.h"

namespace {

std::vector<std::string> Strings(const QX_SetValue& s) {
  std::vector<std::string> out;
  QX_StringSetIter it(s);
  while (it.Next()) out.emplace_back(*it);
  return out;
}

std::vector<int> Integers(const QX_SetValue& s) {
  std::vector<int> out;
  QX_IntegerSetIter it(s);
  while (it.Next()) out.push_back(*it);
  return out;
}

struct IntSetCase {
  const char* text;
  std::vector<int> elements;
  const char* written;  // the text form given back
};

TEST(SetText, IntegerSetsParseAndGiveTheirFormBack) {
  const IntSetCase cases[] = {
      {"1\":3\"", {1, 2, 3}, "1\":3\""},
      {"1\":2\"", {1, 2}, "1\":2\""},
      {"1\":4\"", {1, 2, 3, 4}, "1\":4\""},
      {"0\"7\"", {0, 7}, "0\"7\""},
      {"1\"", {1}, "1\""},
      {"1\"2\"3\"", {1, 2, 3}, "1\":3\""},
      {"5\"1\":3\"", {5, 1, 2, 3}, "5\"1\":3\""},
      {"-2\":1\"", {-2, -1, 0, 1}, "-2\":1\""},
      {"4\":4\"", {4}, "4\""},
      {"", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QX_IntSetValue s(c.text);
    EXPECT_EQ(Integers(s), c.elements);
    EXPECT_EQ(s.Text(), c.written);
    EXPECT_EQ(QX_IntSetValue(s.Text().c_str()), s);
  }
  EXPECT_EQ(QX_IntSetValue(nullptr).Size(), 0);
  EXPECT_EQ(Integers(QX_IntSetValue(3, 5)), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(QX_IntSetValue(5, 3).Size(), 0);
}

TEST(SetText, MalformedIntegerTextsAreRefused) {
  for (const char* text : {"x\"", ":3\"", "5\":3\"", "1\":x\"", "1\"\":3\"", "99999999999\""}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(QX_IntSetValue{text}, std::invalid_argument);
  }
  EXPECT_THROW(QX_IntSetValue("0\":2000000000\""), std::length_error);
  EXPECT_THROW(QX_IntSetValue(0, 2000000000), std::length_error);
}

TEST(SetText, StringSetsKeepEveryValueAsWritten) {
  QX_StrSetValue yesNoHide("Hide\"No\"Yes\"");
  EXPECT_EQ(Strings(yesNoHide), (std::vector<std::string>{"Hide", "No", "Yes"}));
  EXPECT_EQ(yesNoHide.Text(), "Hide\"No\"Yes\"");

  // Blanks, punctuation and an empty first value are values like any other.
  QX_StrSetValue flash("\"Pressure & enthalpy\"N/sqm\":3\"");
  EXPECT_EQ(Strings(flash), (std::vector<std::string>{"", "Pressure & enthalpy", "N/sqm", ":3"}));
  EXPECT_EQ(QX_StrSetValue(flash.Text().c_str()), flash);

  // A last value without its quote still counts; a null text is empty.
  EXPECT_EQ(Strings(QX_StrSetValue("a\"b")), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(QX_StrSetValue(nullptr).Size(), 0);
  EXPECT_TRUE(QX_StrSetValue(nullptr).IsStringSet());
}

TEST(SetValue, MembershipIgnoresCaseAndValuesStayUnique) {
  QX_StrSetValue s("Mole-Flow\"Mass-Frac\"");
  EXPECT_TRUE(s.Contains("mole-flow"));
  EXPECT_TRUE(s.Contains("MASS-FRAC"));
  EXPECT_FALSE(s.Contains("Mass"));
  EXPECT_FALSE(s.Contains(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(s.Contains(1));
  EXPECT_FALSE(s.Add("MOLE-FLOW"));
  EXPECT_EQ(s.Size(), 2);
  EXPECT_EQ(s.IndexOf("mass-frac"), 1);

  QX_IntSetValue i("1\":3\"");
  EXPECT_TRUE(i.Contains(2));
  EXPECT_FALSE(i.Contains("2"));
  EXPECT_FALSE(i.Add(3));
  EXPECT_EQ(i.StringAt(0), nullptr);
  EXPECT_EQ(i.IntegerAt(7), 0);
}

TEST(SetValue, IteratorsVisitInOrderAndStopAfterTheLast) {
  QX_StrSetValue s("C\"A\"B\"");
  QX_StringSetIter it(s);
  EXPECT_TRUE(it.Next());
  EXPECT_STREQ(*it, "C");
  EXPECT_TRUE(it.Next());
  EXPECT_TRUE(it.Next());
  EXPECT_STREQ(*it, "B");
  EXPECT_FALSE(it.Next());
  EXPECT_FALSE(it.Next());
  // An iterator of the other kind visits nothing.
  QX_IntegerSetIter wrong(s);
  EXPECT_FALSE(wrong.Next());
  const QX_StrSetValue none;
  QX_StringSetIter empty(none);
  EXPECT_FALSE(empty.Next());
}

TEST(QXValue, HoldsEachKindWithItsTagAndRank) {
  QX_Value r(2.5, 7u);
  EXPECT_EQ(r.Kind(), QX_Value::ValueKind::Real);
  EXPECT_EQ(r.Real(), 2.5);
  EXPECT_EQ(r.Tag(), 7u);
  EXPECT_EQ(QX_Value(3).Kind(), QX_Value::ValueKind::Integer);
  EXPECT_EQ(QX_Value(3).Real(), 3.0);
  EXPECT_TRUE(QX_Value(true).Logical());
  EXPECT_STREQ(QX_Value("On").Text(), "On");
  EXPECT_STREQ(QX_Value(static_cast<const char*>(nullptr)).Text(), "");
  EXPECT_STREQ(QX_Value(1.0).Text(), "");
  EXPECT_EQ(QX_Value(QX_IntSetValue("1\":3\"")).Set().Size(), 3);
  EXPECT_EQ(QX_Value(1.0).Set().Size(), 0);

  QX_Value spec = QX_Value::Spec(4, 1, 3, 12);
  EXPECT_EQ(spec.Kind(), QX_Value::ValueKind::Spec);
  EXPECT_EQ(spec.SpecCode(), 4);
  EXPECT_EQ(spec.Source(), 1);
  EXPECT_EQ(spec.Level(), 3);
  EXPECT_EQ(spec.Tag(), 12u);
  QX_Value ranked("Rigorous", 0, 2, 4);
  EXPECT_EQ(ranked.Level(), 2);
  EXPECT_EQ(ranked.Tag(), 4u);
  // A real beyond the int range converts to no integer rather than overflowing.
  EXPECT_EQ(QX_Value(1e300).Integer(), 0);
  EXPECT_EQ(QX_Value(-2.7).Integer(), -2);
}

TEST(WQValue, TypeBitsAndElements) {
  struct Case {
    WQValue value;
    int type;
    int size;
  };
  const Case cases[] = {
      {WQValue(QX_StrSetValue("A\"B\"")), 13, 2},
      {WQValue(QX_IntSetValue("1\":3\"")), 10, 3},
      {WQValue("text"), 5, 0},
      {WQValue(4), 2, 0},
      {WQValue(4.5), 3, 0},
      {WQValue(QX_Value(true)), 6, 0},
      {WQValue(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ValueType(), c.type);
    EXPECT_EQ(c.value.SetSize(), c.size);
    EXPECT_EQ((c.value.ValueType() & 8) != 0, c.type >= 8);
  }
  WQValue texts(QX_StrSetValue("A\"B\""));
  EXPECT_STREQ(texts.String(1), "B");
  EXPECT_STREQ(texts.String(2), "");
  EXPECT_STREQ(texts.String(-1), "");
  EXPECT_EQ(WQValue(QX_IntSetValue("4\"9\"")).Integer(1), 9);
}

TEST(WQValue, UnionIntersectionAndComparison) {
  WQValue a(QX_StrSetValue("A\"B\"C\""));
  a *= WQValue(QX_StrSetValue("c\"a\"x\""));
  EXPECT_EQ(a.Set().Text(), "A\"C\"");
  a += WQValue(QX_StrSetValue("b\"a\""));
  EXPECT_EQ(a.Set().Text(), "A\"C\"b\"");
  EXPECT_NE(a >= "B", 0);
  EXPECT_EQ(a >= "D", 0);

  WQValue empty(QX_StrSetValue{});
  empty += WQValue(QX_IntSetValue("2\""));
  EXPECT_EQ(empty.ValueType(), 10);

  EXPECT_EQ(WQValue("Vapor-Liquid").CompareCI("VAPOR-LIQUID"), 0);
  EXPECT_NE(WQValue("Vapor").CompareCI("Vapor-Liquid"), 0);
  EXPECT_NE(WQValue(1).CompareCI("1"), 0);
  EXPECT_EQ(WQValue(QX_StrSetValue("a\"b\"")).CompareCI(WQValue(QX_StrSetValue("A\"B\""))), 0);
  EXPECT_NE(WQValue(QX_StrSetValue("a\"b\"")).CompareCI(WQValue(QX_StrSetValue("b\"a\""))), 0);
  EXPECT_NE(WQValue(2).CompareCI(WQValue(2.0)), 0);
  EXPECT_EQ(WQValue(2).CompareCI(WQValue(2)), 0);
}

TEST(SetBuiltins, SizeAndMembership) {
  QX_StrSetValue comps("H2O\"CO2\"N2\"");
  EXPECT_EQ(SetSize(comps), 3);
  EXPECT_EQ(SetSize(WQValue(comps)), 3);
  EXPECT_EQ(SetSize(WQValue(3)), 0);
  EXPECT_NE(ElementInSet("co2", WQValue(comps)), 0);
  EXPECT_EQ(ElementInSet("O2", WQValue(comps)), 0);
  EXPECT_NE(ElementInSet(2, WQValue(QX_IntSetValue("1\":3\""))), 0);
  EXPECT_EQ(ElementInSet(4, WQValue(QX_IntSetValue("1\":3\""))), 0);
  EXPECT_EQ(ElementInSet(1, WQValue(comps)), 0);
  EXPECT_NE(ElementInSet("n2", comps), 0);
  EXPECT_EQ(ElementInSet(static_cast<const char*>(nullptr), comps), 0);
  EXPECT_NE(ElementInSet(3, QX_IntSetValue("1\":3\"")), 0);
}

TEST(SetBuiltins, IntegerFromValue) {
  struct Case {
    const char* what;
    WQValue value;
    int expected;
  };
  const Case cases[] = {
      {"empty set of texts", WQValue(QX_StrSetValue{}), 0},
      {"empty set of integers", WQValue(QX_IntSetValue{}), 0},
      {"set of texts, first 12", WQValue(QX_StrSetValue("12\"7\"")), 12},
      {"set of texts, first not a number", WQValue(QX_StrSetValue("abc\"7\"")), 0},
      {"set of integers", WQValue(QX_IntSetValue("7\"9\"")), 7},
      {"text", WQValue(" 42"), 42},
      {"text with trailing letters", WQValue("3rd"), 3},
      {"text beyond int", WQValue("99999999999"), INT_MAX},
      {"text below int", WQValue("-99999999999"), INT_MIN},
      {"integer", WQValue(-5), -5},
      {"real", WQValue(3.7), 0},
      {"logical", WQValue(QX_Value(true)), 0},
      {"nothing", WQValue(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerFromValue(c.value), c.expected) << c.what;
}

}  // namespace
