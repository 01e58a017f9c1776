// The option lists against their tables: valid values in stored order,
// compared without regard to case, defaults, and the shared static answers.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "types/option_lists.h"
#include "types/registry.h"

namespace {

struct ExpectedList {
  const char* name;
  const char* deflt;  // null: the list sets no default
  std::vector<std::string> values;
};

// Every option list: its valid values in the order they are stored, and its default.
const std::vector<ExpectedList>& Expected() {
  static const std::vector<ExpectedList> lists = {
    {"QX_YESNO", "Yes", {"No", "Yes"}},
    {"QX_YESNOHIDE", "Yes", {"Hide", "No", "Yes"}},
    {"QX_ONOFF", "Off", {"Off", "On"}},
    {"QX_STATUSTYPE", "On", {"Off", "On"}},
    {"QX_CONNECTED", "Connected", {"Connected", "Disconnected"}},
    {"QX_COMPONENTS", nullptr, {}},
    {"QX_SOLVENTTYPE", nullptr, {}},
    {"QX_SUBSTREAMNAMESTYPE", nullptr, {}},
    {"QX_SUBSTREAMTYPES", "MIXED", {"CISOLID", "MIXED", "NC"}},
    {"QX_COMPBASISVAL", "Mole-Flow", {"Mass-Conc", "Mass-Flow", "Mass-Frac", "Mole-Conc", "Mole-Flow", "Mole-Frac", "StdVol-Flow", "StdVol-Frac"}},
    {"QX_FLOWBASISVAL", "Mole", {"Mass", "Mole", "StdVol", "Volume"}},
    {"QX_FLOWTYPE", "Mass", {"Mass", "Mole"}},
    {"QX_FLOWOPTTYPE", "Adjacent", {"Adjacent", "Total"}},
    {"QX_PRESOPTTYPE", "Fixed", {"Calculated", "Fixed"}},
    {"QX_PASSTHROUGHVAL", "Normal", {"Cut", "Normal", "Tear_ForwardP", "Tear_ReverseP"}},
    {"QX_DYNEXPORTPARAM", "MoleFractionPort", {"Ignore", "MoleFractionPort", "PolymerPort", "UnknownPort"}},
    {"QX_EXPORTPARAM", "MoleFractionPort", {"Ignore", "MoleFractionPort", "PolymerPort", "UnknownPort"}},
    {"QX_EXPORTFLASHTYPE", "Pressure & enthalpy", {"Do not flash stream", "Pressure & enthalpy", "Pressure & vapor fraction", "Temperature & enthalpy", "Temperature & pressure", "Temperature & vapor fraction"}},
    {"QX_PINUNITS", "bar", {"atm", "bar", "in-water", "kPa", "N/m2", "psi"}},
    {"QX_TINUNITS", "C", {"C", "F", "K", "R"}},
    {"QX_PRESUNITDEF", "N/sqm", {"atm", "atmg", "bar", "barg", "in-water", "kg/sqcm", "kg/sqcmg", "kPa", "lbf/sqft", "mbar", "mm-water", "mmHg", "N/sqm", "psi", "psig", "torr"}},
    {"QX_VALIDPHASETYPE", "Vapor-Liquid", {"Liquid-Only", "Solid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Only"}},
    {"QX_VALIDFLASHPHASETYPE", "Vapor-Liquid", {"Vapor-Liquid", "Vapor-Liquid-Liquid"}},
    {"QX_VALIDFWFLASHPHASETYPE", "Vapor-Liquid", {"Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"}},
    {"QX_VALIDFWPHASETYPE", "Vapor-Liquid", {"Liquid-FreeWater", "Liquid-Only", "Solid-Only", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Vapor-Only"}},
    {"QX_VALIDKIBFLASHPHASETYPE", "Vapor-Liquid", {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}},
    {"QX_VALIDDECPHASETYPE", "Liquid-Liquid", {"Liquid-FreeWater", "Liquid-Liquid"}},
    {"QX_VALIDSHORTPHASETYPE", "V", {"L", "L1", "L2", "V"}},
    {"QX_VALIDPOLLIQS", "L1-only", {"L1-L2", "L1-only", "L2-only"}},
    {"QX_PHASETYPE", "Vapor", {"Liquid", "Liquid1", "Liquid2", "Vapor"}},
    {"QX_PROPPHASETYPE", "Total", {"1st liquid", "2nd liquid", "Liquid", "Total", "Vapor"}},
    {"QX_PRIMARYPHASETYPE", "Liquid", {"Liquid", "Solid", "Vapor"}},
    {"QX_RPHASEVAL", "L", {"L", "L1", "L2", "V"}},
    {"QX_FLASHMODE", "Equation", {"Equation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV", "SmoothEquation"}},
    {"QX_FLASHMETHODS", "Constant Enthalpy", {"Constant Enthalpy", "Constant Entropy"}},
    {"QX_PROPERTYMODE", "Rigorous", {"Local", "Rigorous"}},
    {"QX_PROPMODETYPE", "Rigorous", {"Rigorous", "Simple"}},
    {"QX_KLLBASISTYPE", "Mole", {"Mass", "Mole", "StdVol"}},
    {"QX_KLLSPECTYPE", "Property method", {"KLL correlation", "Property method", "Property method, rigorous"}},
    {"QX_HEATOPTTYPE", "Constant duty", {"Condensing", "Constant duty", "Constant temperature", "Dynamic", "Evaporating", "LMTD"}},
    {"QX_HEATOPTTYPE2", "Constant duty", {"Constant duty", "Constant temperature", "Evaporating", "LMTD"}},
    {"QX_HTCTYPE", "Fixed", {"Film Coefficient", "Fixed", "Power-Law Medium", "Power-Law Process"}},
    {"QX_HXTYPE", "Process on shell-side", {"Process on shell-side", "Process on tube-side"}},
    {"QX_LMTDFLOWDIRTYPE", "Countercurrent", {"Cocurrent", "Countercurrent"}},
    {"QX_TEMPDIFFMODELTYPE", "Point", {"Approximate-LMTD", "LMTD", "Point"}},
    {"QX_MAINMODELTYPE", "Dravon", {"Dravon", "Kestrin"}},
    {"QX_COOLTYPEOPT", "Adiabatic", {"Adiabatic", "Co-Cool", "Counter-Cool", "QFlux-Prof", "T-Spec", "TCool-Prof", "TCool-Spec"}},
    {"QX_DESTPARAMETER", "STAGE", {"CONDENSER", "DECANTER", "STAGE"}},
    {"QX_FLOODINGCALCMETHOD", "Fair", {"Fair", "Kister-Haas"}},
    {"QX_TRAYFLOODINGCALCMETHOD", "Fair", {"Fair", "Kister-Haas"}},
    {"QX_PACKFLOODINGCALCMETHOD", "Eckert", {"Eckert", "Kister-Gill"}},
    {"QX_REBOILERTYPEVAL", "Kettle", {"Kettle", "None", "Thermosyphon"}},
    {"QX_SCOPTTYPE", "None", {"None", "Reflux", "Reflux-and-Distillate"}},
    {"QX_INITMETHODS", "No", {"No", "Stage1"}},
    {"QX_LIQIDMETHODPARAM", "Density", {"Density", "Key components"}},
    {"QX_EFFICTYPE", "Vaporization", {"Murphree", "Vaporization"}},
    {"QX_THERMALEFFICTYPE", "None", {"Liquid", "None", "Vapor"}},
    {"QX_RXNSTATUSDEF", "On", {"Off", "On"}},
    {"QX_KOVRXNSTATUS", "On", {"Off", "On"}},
    {"QX_RXNPHASEDEF", "Vapor", {"Liquid", "Liquid1", "Liquid2", "Vapor"}},
    {"QX_KOVRXNPHASE", "Vapor", {"Liquid", "Vapor"}},
    {"QX_CBASISDEF", "Molarity", {"Activity", "Fugacity", "Mass concentration", "Mass fraction", "Molal gamma", "Molality", "Molarity", "Mole fraction", "Mole gamma", "Partial pressure"}},
    {"QX_RBASISDEF", "Reac-Vol", {"Cat-Wt", "Reac-Vol"}},
    {"QX_RATEUNITVOLDEF", "kmol/cum-s", {"kmol/cum-hr", "kmol/cum-s", "lbmol/cuft-hr", "mol/cc-s"}},
    {"QX_RATEUNITCATWTDEF", "kmol/kg-s", {"kmol/kg-hr", "kmol/kg-s", "lbmol/lb-hr", "mol/gm-s"}},
    {"QX_KMETHODDEF", "Standard", {"Reference", "Standard"}},
    {"QX_KEQMETHODDEF", "Correlation", {"Correlation", "Rigorous"}},
    {"QX_POWMETHODDEF", "Standard", {"Procedure", "Standard"}},
    {"QX_RXNCLASSDEF", "PowerLaw", {"Equil", "GLHHW", "LHHW", "PowerLaw"}},
    {"QX_KOVRXNTYPE", "Homogeneous", {"Heterogeneous", "Homogeneous"}},
    {"QX_CBASEVAL", "Molarity", {"Mass concentration", "Mass fraction", "Molality", "Molarity", "Mole fraction", "Partial pressure"}},
    {"QX_REACVAL", "POWERLAW", {"POWERLAW", "USER", "USERREACTION"}},
    {"QX_MODELTYPE", "DUNAPE", {"MORVESK", "DUNAPE", "TOLMAR"}},
    {"QX_MODEVAL", "Instantaneous", {"Dynamic", "Instantaneous"}},
    {"QX_REACTORTYPE", "Instantaneous", {"CSTR", "Instantaneous", "PFR"}},
    {"QX_CTYPETYPE", "VLE", {"Dis", "Ion", "Salt", "VLE"}},
    {"QX_RXN_TYPETYPE", "Equil", {"Dis", "Equil", "Salt"}},
    {"QX_RXN_FORMTYPE", "SmallK", {"BigK", "SmallK"}},
    {"QX_GASCONSTUNITS", "cal/mol-K", {"Btu/lbmol-R", "cal/mol-K", "J/kmol-K", "kcal/kmol-K"}},
    {"QX_POLKINETICSTYPE", "Free-Radical", {"", "Free-Radical", "Zeigler Natta"}},
    {"QX_POLKINETICSMETHOD", "Procedure", {"Equation", "Procedure"}},
    {"QX_GELCORRELATION", "Correlation 2", {"Correlation 1", "Correlation 2", "User Correlation"}},
    {"QX_CORRTYPES", "Correlation 2", {"Correlation 1", "Correlation 2", "User Correlation"}},
    {"QX_DISTTYPES", "MWD", {"CLD", "MWD"}},
    {"QX_FRICTIONTYPE", "Beggs-Brill", {"Angel-Welchon-Ros", "Beggs-Brill", "Darcy", "Dukler", "Ergun", "Hagedorn-Brown", "KOLVAT", "Lockhart-Martinelli", "Orkiszewski", "Slack"}},
    {"QX_HOLDUPTYPE", "Beggs-Brill", {"Angel-Welchon-Ros", "Beggs-Brill", "Darcy", "Eaton", "Flanigan", "Hagedorn-Brown", "Hoogendorn", "KOLVAT", "Hughmark", "Lockhart-Martinelli", "Orkiszewski", "Rouhani", "Slack"}},
    {"QX_PIPEMETHOD", "Integrate", {"Const-dp-dl", "Integrate"}},
    {"QX_PIPHTOPTION", "Constant temperature", {"Adiabatic", "Constant temperature", "Linear temperature profile", "Thermal"}},
    {"QX_PRESOPTION", "Simple-Mixed", {"Linear", "Rigorous", "Simple-Correlation", "Simple-Mixed", "User"}},
    {"QX_PRESSFLOWPARAM", "ZB", {"ZB", "Leva"}},
    {"QX_FLOWMETHODS", "Incompressible Fluid", {"Compressible Fluid", "Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)", "Ideal HEM (Simpson)", "Incompressible Fluid", "Leung-Grolmes", "Schmidt-Westphal"}},
    {"QX_FIRESTANDARDTYPE", "API-521", {"API-2000", "API-521", "NFPA-30"}},
    {"QX_STAGCALCTYPE", "Shortcut", {"Ideal HEM (Simpson)", "Shortcut"}},
    {"QX_DHOPTTYPE", "Calculated", {"Calculated", "Not-Calculated", "User-Specified"}},
    {"QX_REVPARAMCALCTYPE", "Automatic", {"Automatic", "User-Specified"}},
    {"QX_HEADTYPE", "Elliptical", {"Elliptical", "Flat", "Hemispherical"}},
    {"QX_VESSTYPE", "Vertical", {"Horizontal", "Vertical"}},
    {"QX_DISCRETIZATIONMETHODPARAM", "BFD1", {"BFD1", "BFD2", "CFD2", "CFD4", "FFD1", "FFD2", "OCFE2", "OCFE3", "OCFE4", "UBFD4"}},
    {"QX_CURVEFORMATTYPE", "Tabular data", {"Extended Polynomials", "Polynomials", "Tabular data"}},
    {"QX_CURVEDIMENSIONOPTION", "Quasi", {"Quasi", "Quasi with gas constant"}},
    {"QX_OFFDESIGNOPTION", "None", {"Corrected Flow", "Dimensionless", "None"}},
    {"QX_CORRECTEDFLOWOPTION", "Based on T and P", {"Based on P and V", "Based on T and P"}},
    {"QX_PERFVARTYPE", "Head", {"Dis-Pressure", "Head", "Head-Coef", "None", "Power", "Pres-Change", "Pres-Ratio"}},
    {"QX_FLOWVARTYPE", "Vol-Flow", {"Flow-Coeff", "Mass-Flow", "Vol-Flow", "Vol-Flow/N"}},
    {"QX_EFFVARTYPE", "Polytropic", {"Isentropic", "None", "Polytropic"}},
    {"QX_HEADCALCTYPE", "Polytropic", {"Actual", "Isentropic", "None", "Polytropic"}},
    {"QX_COMPRINTEGRATIONMETHOD", "Direct Method", {"Direct Method", "N Method"}},
    {"QX_COMPRINTEGRATIONSTEP", "Equal DelP", {"Equal DelP", "Equal PRatio"}},
    {"QX_DEFPRATIO", "Pout/Pin", {"Pin/Pout", "Pout/Pin"}},
    {"QX_ACTIONTYPE", "Direct", {"Direct", "Reverse"}},
    {"QX_LOGICCOMPTYPE", "GT", {"EQ", "GE", "GT", "LE", "LT", "NEQ"}},
    {"QX_LOGICGATYPE", "AND", {"AND", "Latch", "NAND", "NOR", "NOT", "OffDelay", "OnDelay", "OR", "XNOR", "XOR"}},
    {"QX_VALVECHAR", "LINEAR", {"EQUAL-PERCENTAGE", "HYPERBOLIC", "LINEAR", "NONE", "PARABOLIC", "QUICK-OPENING", "SQUARE-ROOT", "USRTAB"}},
    {"QX_INTERPOLATIONTYPE", "Harwell", {"Harwell", "Hermite", "Linear"}},
  };
  return lists;
}

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::map<std::string, const QX_TypeEntry*> RegisteredLists() {
  std::map<std::string, const QX_TypeEntry*> out;
  int n = 0;
  const QX_TypeEntry* all = QX_TypeRegistry(&n);
  for (int i = 0; i < n; ++i)
    if (all[i].kind == QX_TYPE_OPTION_LIST) out.emplace(all[i].name, &all[i]);
  return out;
}

QX_TypeAnswers Ask(const QX_TypeEntry* e) {
  QX_TypeAnswers a{};
  e->ask(&a);
  return a;
}

TEST(OptionLists, RegistryHoldsExactlyTheTabledLists) {
  const auto registered = RegisteredLists();
  EXPECT_EQ(registered.size(), Expected().size());
  for (const auto& list : Expected()) {
    auto it = registered.find(list.name);
    ASSERT_NE(it, registered.end()) << list.name;
    EXPECT_STREQ(it->second->base, "QX_STRINGPARAMETER");
    EXPECT_EQ(it->second->size, sizeof(QX_STRINGPARAMETER)) << list.name;
  }
}

// Valid values as stored (order and case kept, blanks and punctuation inside
// a value, an empty first value), found whatever their case, and nothing else.
TEST(OptionLists, ValidValuesAndDefaultsAreThoseOfTheTable) {
  const auto registered = RegisteredLists();
  const QX_STRINGPARAMETER plain(false);
  for (const auto& list : Expected()) {
    SCOPED_TRACE(list.name);
    auto it = registered.find(list.name);
    if (it == registered.end()) continue;
    const QX_TypeAnswers a = Ask(it->second);
    const QX_Value* valid = a.object[QX_ANSWER_VALID];
    ASSERT_NE(valid, nullptr);
    EXPECT_EQ(valid->Tag(), 0u);
    const QX_SetValue& set = valid->Set();
    EXPECT_TRUE(set.IsStringSet());
    ASSERT_EQ(set.Size(), static_cast<int>(list.values.size()));
    std::string stored;
    for (std::size_t i = 0; i < list.values.size(); ++i) {
      const std::string& v = list.values[i];
      EXPECT_STREQ(set.StringAt(static_cast<int>(i)), v.c_str());
      EXPECT_TRUE(set.Contains(Upper(v).c_str())) << v;
      EXPECT_TRUE(set.Contains(Lower(v).c_str())) << v;
      stored += v + '"';
    }
    EXPECT_EQ(set.Text(), stored);
    EXPECT_FALSE(set.Contains("no such option"));

    const QX_Value* deflt = a.object[QX_ANSWER_VALUE];
    if (list.deflt) {
      ASSERT_NE(deflt, nullptr);
      EXPECT_STREQ(deflt->Text(), list.deflt);
      EXPECT_EQ(deflt->Tag(), 0u);
      EXPECT_TRUE(set.Contains(list.deflt));
      EXPECT_NE(deflt, plain.QX_DefaultVALUE());
      EXPECT_EQ(it->second->own, (1u << QX_ANSWER_VALID) | (1u << QX_ANSWER_VALUE));
    } else {
      EXPECT_EQ(deflt, plain.QX_DefaultVALUE()) << "a list without a default answers the runtime's";
      EXPECT_EQ(it->second->own, 1u << QX_ANSWER_VALID);
    }
  }
}

// Each list has statics of its own, also where two lists hold the same values;
// every request and every instance of one list gets the same objects.
TEST(OptionLists, EachListOwnsItsAnswersAndSharesThemAcrossInstances) {
  std::set<const QX_Value*> valid, deflt;
  for (const auto& [name, entry] : RegisteredLists()) {
    const QX_TypeAnswers first = Ask(entry);
    const QX_TypeAnswers second = Ask(entry);
    EXPECT_EQ(first.object[QX_ANSWER_VALID], second.object[QX_ANSWER_VALID]) << name;
    EXPECT_EQ(first.object[QX_ANSWER_VALUE], second.object[QX_ANSWER_VALUE]) << name;
    EXPECT_TRUE(valid.insert(first.object[QX_ANSWER_VALID]).second) << name << " shares its valid set";
    if (entry->own & (1u << QX_ANSWER_VALUE)) {
      EXPECT_TRUE(deflt.insert(first.object[QX_ANSWER_VALUE]).second) << name << " shares its default";
    }
  }
  QX_ONOFF a(false), b;
  QX_STATUSTYPE s;
  EXPECT_EQ(a.QX_DefaultVALID(), b.QX_DefaultVALID());
  EXPECT_NE(a.QX_DefaultVALID(), s.QX_DefaultVALID());
  EXPECT_STRNE(a.QX_DefaultVALUE()->Text(), s.QX_DefaultVALUE()->Text());
}

// A member built with true starts at its list's default and takes only
// valid values, compared without regard to case.
TEST(OptionLists, AMemberStartsAtTheDefaultAndChecksValuesIgnoringCase) {
  QX_KLLSPECTYPE spec;
  EXPECT_STREQ(spec.Text(), "Property method");
  EXPECT_TRUE(spec.IsValid("property method, RIGOROUS"));
  EXPECT_FALSE(spec.IsValid("Property method,"));
  EXPECT_FALSE(spec.IsValid("rigorous"));

  QX_POLKINETICSTYPE kinetics;
  EXPECT_STREQ(kinetics.Text(), "Free-Radical");
  EXPECT_TRUE(kinetics.IsValid("zeigler natta"));

  QX_FLASHMODE mode(false);
  EXPECT_EQ(mode.PropertyCount(), 0);
  EXPECT_STREQ(mode.QX_DefaultVALUE()->Text(), "Equation");
  EXPECT_EQ(&*mode, &mode);
}

}  // namespace
