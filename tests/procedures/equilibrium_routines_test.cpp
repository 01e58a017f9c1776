// Routines whose classes give an output of several dimensions (binary
// diffusivities, parameter tables), called through the routine convention
// directly on a private copy of the library, with a component list of the
// test's own.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "qxproc/abi.h"

#ifdef QX_HAVE_VEXL

namespace {

std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}
std::string& Said() {
  static std::string said;
  return said;
}
int Count() { return static_cast<int>(Names().size()); }
const char* Name(int i) { return i >= 0 && i < Count() ? Names()[static_cast<std::size_t>(i)].c_str() : nullptr; }
void Message(const char* text) { Said() = text ? text : ""; }
const QxProcServices kServices{QXPROC_SERVICES_VERSION, &Count, &Name, &Message};

// A private copy of the library, so that its services are the test's alone.
class Library {
 public:
  Library() {
    const std::filesystem::path from = std::filesystem::path(QX_BINARY_DIR) / "lib" / "libvexl.so";
    copy_ = std::filesystem::temp_directory_path() / ("qx_equil_vexl_" + std::to_string(getpid()) + ".so");
    std::filesystem::copy_file(from, copy_, std::filesystem::copy_options::overwrite_existing);
    handle_ = dlopen(copy_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) return;
    if (auto attach = reinterpret_cast<QxProcAttachFn>(dlsym(handle_, QXPROC_ATTACH_ENTRY))) attach(&kServices);
  }
  ~Library() {
    if (handle_) dlclose(handle_);
    std::error_code ec;
    std::filesystem::remove(copy_, ec);
  }
  QxProcRoutine14 Routine(const char* name) const {
    return handle_ ? reinterpret_cast<QxProcRoutine14>(dlsym(handle_, name)) : nullptr;
  }

 private:
  std::filesystem::path copy_;
  void* handle_ = nullptr;
};

const Library& Lib() {
  static Library lib;
  return lib;
}

// One call: the buffer holds the inputs at their offsets, then the outputs.
struct Call {
  std::vector<double> buf;
  std::vector<int> dims, inOff, outOff;
  int ifail = 1;
  int Run(const char* routine) {
    QxProcRoutine14 fn = Lib().Routine(routine);
    if (!fn) return -1;
    int iword = 0, lrwork = 0, nOut = 0, nIn = 0, type = QXPROC_CALL_RESIDUAL;
    double rwork[4] = {}, d[1] = {};
    Said().clear();
    fn(buf.data(), dims.data(), buf.data(), dims.data() + 1, inOff.data(), outOff.data(), &ifail, &iword, rwork,
       &lrwork, d, &nOut, &nIn, &type);
    return ifail;
  }
};

// (T, P, x[n]) -> an I x J output.
Call Diffusivities(double t, double p, const std::vector<double>& x, int i, int j) {
  Call c;
  const int n = static_cast<int>(x.size());
  c.buf = {t, p};
  c.buf.insert(c.buf.end(), x.begin(), x.end());
  c.buf.resize(c.buf.size() + static_cast<std::size_t>(i * j), -1.0);
  c.dims = {n, i, j, 0};
  c.inOff = {1, 2, 3};
  c.outOff = {3 + n};
  return c;
}

TEST(EquilibriumRoutines, BinaryDiffusivities) {
  // Nitrogen-oxygen gas at 25 C and 1 atm: about 0.20 cm2/s, the same either way.
  Names() = {"NITROGEN", "OXYGEN"};
  Call v = Diffusivities(25.0, 1.01325, {0.79, 0.21}, 2, 2);
  ASSERT_EQ(v.Run("WQ55IF_gpDiffus_bin_vap"), 0) << Said();
  const double* d = &v.buf[4];
  EXPECT_NEAR(d[1], 0.20, 0.02);       // element (2, 1): oxygen through nitrogen
  EXPECT_NEAR(d[2], d[1], 1e-12);      // element (1, 2)
  EXPECT_GT(d[0], 0.0);                // self-diffusivities on the diagonal
  // Ethanol at infinite dilution in water at 25 C: 1.24e-5 cm2/s.
  Names() = {"WATER", "ETHANOL"};
  Call l = Diffusivities(25.0, 1.01325, {0.9, 0.1}, 2, 2);
  ASSERT_EQ(l.Run("WQ55IF_gpDiffus_bin_liq"), 0) << Said();
  EXPECT_NEAR(l.buf[4 + 1], 1.24e-5, 0.4e-5);  // element (2, 1)
  // The output must run over the components in both dimensions.
  Call bad = Diffusivities(25.0, 1.01325, {0.9, 0.1}, 2, 3);
  EXPECT_NE(bad.Run("WQ55IF_gpDiffus_bin_liq"), 0);
  EXPECT_NE(Said().find("second dimension"), std::string::npos);
}

// (name, data set) -> a table; binary parameters do not exist.
Call Parameters(const char* name, int set, std::vector<int> sizes) {
  Call c;
  int count = 1;
  for (int s : sizes) count *= s;
  c.buf.assign(6 + static_cast<std::size_t>(count), 0.0);
  char slot[QXPROC_STRING_SLOT];
  std::memset(slot, ' ', sizeof slot);
  std::memcpy(slot, name, std::strlen(name));
  std::memcpy(c.buf.data(), slot, sizeof slot);
  std::memcpy(&c.buf[5], &set, sizeof set);
  c.dims = sizes;
  c.dims.push_back(0);
  c.inOff = {1, 6};
  c.outOff = {7};
  return c;
}

TEST(EquilibriumRoutines, ParameterTables) {
  Names() = {"WATER", "ETHANOL"};
  // Ideal-gas heat capacity coefficients, components by coefficients.
  Call cp = Parameters("CPIG", 1, {2, 4});
  QxProcRoutine14 fn = Lib().Routine("WQ55IF_gpippt");
  ASSERT_NE(fn, nullptr);
  int iword = 0, lrwork = 0, nOut = 8, nIn = 2, type = QXPROC_CALL_RESIDUAL;
  double rwork[4] = {}, d[1] = {};
  fn(cp.buf.data(), cp.dims.data(), cp.buf.data(), cp.dims.data(), cp.inOff.data(), cp.outOff.data(), &cp.ifail,
     &iword, rwork, &lrwork, d, &nOut, &nIn, &type);
  ASSERT_EQ(cp.ifail, 0) << Said();
  // Water's Cp at 298.15 K from its coefficients (first index fastest): about 33.6 J/mol/K.
  const double* k = &cp.buf[6];
  const double t = 298.15;
  EXPECT_NEAR(k[0] + k[2] * t + k[4] * t * t + k[6] * t * t * t, 33.6, 0.5);
  Call wrong = Parameters("CPIG", 1, {2, 3});
  fn(wrong.buf.data(), wrong.dims.data(), wrong.buf.data(), wrong.dims.data(), wrong.inOff.data(),
     wrong.outOff.data(), &wrong.ifail, &iword, rwork, &lrwork, d, &nOut, &nIn, &type);
  EXPECT_NE(wrong.ifail, 0);
  for (const char* routine : {"WQ55IF_gpipb", "WQ55IF_gpipbt"}) {
    Call bin = Parameters("NRTL", 1, {2, 2});
    QxProcRoutine14 b = Lib().Routine(routine);
    ASSERT_NE(b, nullptr);
    Said().clear();
    b(bin.buf.data(), bin.dims.data(), bin.buf.data(), bin.dims.data(), bin.inOff.data(), bin.outOff.data(),
      &bin.ifail, &iword, rwork, &lrwork, d, &nOut, &nIn, &type);
    EXPECT_NE(bin.ifail, 0) << routine;
    EXPECT_NE(Said().find("NRTL"), std::string::npos) << routine;
  }
}

}  // namespace

#endif
