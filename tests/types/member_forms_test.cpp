// The member forms over the library's types: the container id each names,
// and the default instances and array elements they make.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/arrays.h"
#include "frame/wrappers.h"
#include "types/option_lists.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"
#include "zvt/alloc.h"

namespace {

// One type of each kind, with the runtime class whose container id its
// reference and replaceable forms name, and a default to recognise it by.
template <class T>
struct Form;
template <>
struct Form<QX_FLOW_MOL_LIQ_REV> {
  static const char* Id() { return QX_REALVARIABLE::QX_ContainerId(); }
  static bool Fresh(const QX_FLOW_MOL_LIQ_REV& t) { return t.Value() == 10.0 && t.Lower() == -1e10; }
};
template <>
struct Form<QX_KLLSPECTYPE> {
  static const char* Id() { return QX_STRINGPARAMETER::QX_ContainerId(); }
  static bool Fresh(const QX_KLLSPECTYPE& t) { return std::string(t.Text()) == "Property method"; }
};
template <>
struct Form<QX_HOLDUPBASIS> {
  static const char* Id() { return QX_INTEGERPARAMETER::QX_ContainerId(); }
  static bool Fresh(const QX_HOLDUPBASIS& t) { return t.Integer() == 1 && t.IsValid(3) && !t.IsValid(4); }
};
template <>
struct Form<QX_TIMESCALERPARAMETER> {
  static const char* Id() { return QX_REALPARAMETER::QX_ContainerId(); }
  static bool Fresh(const QX_TIMESCALERPARAMETER& t) { return t.Real() == 3600.0; }
};
template <>
struct Form<QX_DISCHARGEAREACALCTYPE> {
  static const char* Id() { return QX_LOGICALPARAMETER::QX_ContainerId(); }
  static bool Fresh(const QX_DISCHARGEAREACALCTYPE& t) { return !t.Logical(); }
};

template <class T>
class MemberForms : public ::testing::Test {};
using Kinds = ::testing::Types<QX_FLOW_MOL_LIQ_REV, QX_KLLSPECTYPE, QX_HOLDUPBASIS, QX_TIMESCALERPARAMETER,
                               QX_DISCHARGEAREACALCTYPE>;
TYPED_TEST_SUITE(MemberForms, Kinds);

TYPED_TEST(MemberForms, NameTheRuntimeBaseAndMakeFullyBuiltDefaults) {
  QX_External<TypeParam> external;
  QX_Virtual<TypeParam> replaceable;
  EXPECT_STREQ(external.ExternalTypeName(), Form<TypeParam>::Id());
  EXPECT_STREQ(replaceable.VirtualBaseType(), Form<TypeParam>::Id());

  std::unique_ptr<QX_Type> made(replaceable.NewDefaultVirtual());
  auto* t = dynamic_cast<TypeParam*>(made.get());
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(Form<TypeParam>::Fresh(*t));

  zvt::FailNextAllocations(1);
  EXPECT_EQ(replaceable.NewDefaultVirtual(), nullptr);
  zvt::FailNextAllocations(0);

  QX_External<QX_ARRAY_I<TypeParam, TypeParam>> externalArray;
  EXPECT_STREQ(externalArray.ExternalTypeName(), QX_Matrix::QX_ContainerId());
}

TEST(MemberForms, ArraysOfATypeMakeElementsOfThatType) {
  QX_ARRAY_S<QX_TEMPERATURE, QX_TEMPERATURE> temperatures;
  const QX_StrSetValue names(R"(A"B"C")");
  ASSERT_EQ(temperatures.SetDim(names), 0);
  for (const char* name : {"A", "b", "C"}) {
    QX_TEMPERATURE* t = temperatures.At(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->Value(), 25.0);
    EXPECT_EQ(t->Lower(), -246.0);
    EXPECT_STREQ(t->PhysicalQuantity(), "Temperature");
  }
  QX_ARRAY_I<QX_CBASEVAL, QX_CBASEVAL> bases;
  const QX_IntSetValue two(R"(1":2")");
  ASSERT_EQ(bases.SetDim(two), 0);
  ASSERT_NE(bases.At(2), nullptr);
  EXPECT_STREQ(bases(2).Text(), "Molarity");
}

TEST(MemberForms, GlobalFormsMakeTheirTypesDefaults) {
  QX_Global<QX_TEMPERATURE> ambient;
  std::unique_ptr<QX_Type> t(ambient.NewDefaultGlobal());
  auto* temperature = dynamic_cast<QX_TEMPERATURE*>(t.get());
  ASSERT_NE(temperature, nullptr);
  EXPECT_EQ(temperature->Value(), 25.0);

  QX_Global<QX_FLASHMODE> flash;
  std::unique_ptr<QX_Type> f(flash.NewDefaultGlobal());
  auto* mode = dynamic_cast<QX_FLASHMODE*>(f.get());
  ASSERT_NE(mode, nullptr);
  EXPECT_STREQ(mode->Text(), "Equation");

  QX_Global<QX_TIMESCALERPARAMETER> scaler;
  std::unique_ptr<QX_Type> s(scaler.NewDefaultGlobal());
  ASSERT_NE(dynamic_cast<QX_TIMESCALERPARAMETER*>(s.get()), nullptr);
}

}  // namespace
