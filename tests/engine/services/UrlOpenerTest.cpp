/*
 * Checks which addresses may reach the system's browser opener. Two shared tables feed the tests:
 * each kRefused entry must get a non-empty reason from UrlRejection and must start nothing through
 * SystemUrlOpener, while each kAccepted entry must get an empty reason. Process starting is
 * replaced by a function that records or counts its calls, apart from one test that starts a real
 * program.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/services/RecordingUrlOpener.h"
#include "engine/services/SystemUrlOpener.h"
#include "engine/services/UrlCheck.h"

namespace {

// The entry with a NUL passes its length, 22, because a string built from the bare literal would
// stop before the NUL and become a well-formed address. The count is 20 characters of address, the
// NUL and the x. Ports 0 and 65536 sit just outside the range 1 to 65535.
const std::vector<std::string> kRefused = {
    "",
    "javascript:alert(1)",
    "JavaScript://example.com/%0aalert(1)",
    "file:///etc/passwd",
    "ftp://example.com/",
    "mailto:someone@example.com",
    "http://",
    "https://",
    "http:///path",
    "http:example.com",
    "http:/example.com",
    "//example.com",
    "example.com",
    "-x",
    "--help",
    "http://-x",
    "http://.example.com",
    "http://exa mple.com",
    " https://example.com",
    "https://example.com/a b",
    "https://example.com/\n",
    "https://example.com/\r\nX: y",
    "https://example.com/\t",
    std::string("https://example.com/\0x", 22),
    "https://example.com/\x7f",
    "https://example.com/caf\xc3\xa9",
    "https://example.com/\"onclick",
    "https://example.com/<script>",
    "https://example.com\\@evil.com",
    "https://user@example.com/",
    "https://user:pw@example.com/",
    "https://example.com/%zz",
    "https://example.com/%4",
    "https://example.com:0/",
    "https://example.com:65536/",
    "https://example.com:http/",
    "https://example.com:/",
    "https://[::1/",
    "https://[]/",
    "https://[::1]x/",
    "https://exa_mple.com/",
};

// These mark the allowed side of the same rules: an upper-case scheme, a closed IPv6 bracket,
// complete %XX escapes, and a query or fragment directly after the host without a slash.
const std::vector<std::string> kAccepted = {
    "https://example.com",
    "http://example.com/",
    "HTTPS://Example.COM/Path",
    "https://sub.example.co.uk:8443/a/b?q=1&r=two#frag",
    "https://example.com/a%20b?x=%2F",
    "http://127.0.0.1:8080/",
    "http://[::1]:80/",
    "https://example.com?only=query",
    "https://example.com#only-fragment",
    "https://example.com/~user/(1);x=y,z*+!$'",
};

TEST(UrlCheck, RefusesEverythingButPlainHttpAddresses) {
  // An empty reason means accepted. The failure message goes through UrlForLog because several
  // entries hold control characters.
  for (const std::string& url : kRefused)
    EXPECT_FALSE(engine::UrlRejection(url).empty()) << "accepted: " << engine::UrlForLog(url);
}

TEST(UrlCheck, AcceptsWellFormedHttpAndHttpsAddresses) {
  for (const std::string& url : kAccepted) EXPECT_EQ(engine::UrlRejection(url), "") << url;
}

TEST(UrlCheck, SaysWhyAnAddressIsRefused) {
  EXPECT_EQ(engine::UrlRejection("file:///etc/passwd"), "only http:// and https:// addresses are opened");
  EXPECT_EQ(engine::UrlRejection("http://"), "the address has no host");
  EXPECT_EQ(engine::UrlRejection("https://a.com/\n"),
            "the address contains whitespace or a control character");
}

TEST(UrlCheck, LogTextCannotCarryTerminalControls) {
  // Each control byte becomes four visible characters, so 0x1b turns into \x1b, while the
  // printable "[2J" after it stays as it is.
  EXPECT_EQ(engine::UrlForLog("a\x1b[2Jb\n"), "a\\x1b[2Jb\\x0a");
}

TEST(SystemUrlOpener, StartsTheOpenerWithTheAddressAsItsOnlyArgument) {
  std::vector<std::vector<std::string>> started;
  // The function's return value becomes the result of Open, so it has to return true for the check
  // below.
  engine::SystemUrlOpener opener("xdg-open", [&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  // The characters ?, = and ; mean something to a shell. The address must arrive whole, as one
  // argv element.
  EXPECT_TRUE(opener.Open("https://example.com/a?b=c;d"));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.com/a?b=c;d"}));
}

TEST(SystemUrlOpener, NeverStartsAnythingForARefusedAddressAndLogsWhy) {
  // The capture has to exist before Open is called, or the warning would be logged with nobody
  // collecting it.
  engine::log::Capture capture;
  int starts = 0;
  engine::SystemUrlOpener opener("xdg-open", [&](const std::vector<std::string>&) {
    ++starts;
    return true;
  });
  for (const std::string& url : kRefused) EXPECT_FALSE(opener.Open(url)) << engine::UrlForLog(url);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(
      capture.Contains(engine::log::Level::Warn,
                       "not opening \"file:///etc/passwd\": only http:// and https:// addresses are opened"));
}

TEST(SystemUrlOpener, ReportsWhetherTheProgramCouldBeStarted) {
  engine::log::Capture capture;
  // A real process start, with a harmless program in place of the browser opener.
  engine::SystemUrlOpener present("true");
  EXPECT_TRUE(present.Open("https://example.com/"));
  // No program exists at this path, so the start fails; Open must report that and leave no child
  // counted as running.
  engine::SystemUrlOpener missing("/nonexistent/patrol-opener");
  EXPECT_FALSE(missing.Open("https://example.com/"));
  EXPECT_EQ(missing.RunningChildren(), 0u);
}

TEST(RecordingUrlOpener, KeepsOpenedAndRefusedAddressesApart) {
  engine::log::Capture capture;
  engine::RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Open("https://example.com/"));
  EXPECT_FALSE(opener.Open("javascript:alert(1)"));
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/"});
  EXPECT_EQ(opener.Refused(), std::vector<std::string>{"javascript:alert(1)"});
}

}  // namespace
