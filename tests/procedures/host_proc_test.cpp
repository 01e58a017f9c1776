// qxhost proc: one class through the whole mechanism from the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

int RunHost(const std::string& args, std::string& out) {
  const std::string cmd = QX_BINARY_DIR "/bin/qxhost proc " + args + " 2>&1";
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return -1;
  char buf[512];
  out.clear();
  while (std::fgets(buf, sizeof buf, f)) out += buf;
  const int status = pclose(f);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HostProcCommand, PrintsOutputsAndJacobianRows) {
  std::string out;
  ASSERT_EQ(RunHost("QXProc_PENTH_MOL_LIQ --components WATER,ETHANOL --in 1=25 --in 2=1.01325 --in 3=0.5,0.5", out), 0)
      << out;
  EXPECT_NE(out.find("entry WQ55IF_gpidlhx  library vexl"), std::string::npos) << out;
  EXPECT_NE(out.find("QXProc_PENTH_MOL_LIQ[1]"), std::string::npos) << out;
  EXPECT_NE(out.find("d/d in3(2)"), std::string::npos) << out;
}

TEST(HostProcCommand, ReportsBadRequests) {
  struct Case {
    const char* args;
    int rc;
    const char* said;
  };
  const Case cases[] = {
      {"QXProc_NOSUCH --in 1=1", 2, "no procedure class"},
      {"QXProc_PENTH_MOL_WAT --in 1=25", 2, "input 2 is missing"},
      {"QXProc_PENTH_MOL_WAT --in 1=25 --in 2=x", 2, "is not a number"},
      {"QXProc_PENTH_MOL_WAT --in 3=1", 2, "is not N=VALUE"},
      {"QXProc_PPH --components WATER --in 1=25 --in 2=1 --in 3=1", 1, "electrolyte"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(RunHost(c.args, out), c.rc) << c.args << "\n" << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << c.args << "\n" << out;
  }
}

}  // namespace
