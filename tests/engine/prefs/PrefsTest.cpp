/*
 * Checks the key-value store for preferences: values and their kinds, moving and deleting keys,
 * lasting storage, batches, file modes and errors. Tests of plain behaviour use an in-memory
 * store; those that reopen, share or inspect the store use a file in a temporary folder. Several
 * open two connections to one file, so that one can witness what the other has committed. The
 * durability tests compare counts of log syncs taken before and after a write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SyncCounter.h"
#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;
using engine::PrefsError;
using ::testing::HasSubstr;

// A fresh folder per test, removed afterwards.
class PrefsFile : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in place, which is why it gets the string's own buffer and root_ is
  // assigned afterwards. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "patrol-prefs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

// Returns the permission bits without the file type. A file that cannot be examined gives 0, which
// matches none of the modes expected below, so a missing file fails the test.
unsigned Mode(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777u;
}

TEST(Prefs, StoresStringsAndIntsUnderTheirKeys) {
  auto prefs = Prefs::Open(":memory:");
  // The length is given because the literal would otherwise end at its zero byte. The last byte,
  // 0xff, is not valid UTF-8, so the value must be kept as raw bytes.
  const std::string binary("a\0b\xff", 4);
  prefs->SetString("name", "Officer Ünal");
  prefs->SetString("blob", binary);
  prefs->SetString("empty", "");
  // Quotes and SQL in a key must be treated as data. If they reached a statement as text, this
  // write or a later read would go wrong.
  prefs->SetString("it's \"quoted\"; DROP TABLE prefs", "still here");
  prefs->SetInt("coins", 250);
  prefs->SetInt("min", INT_MIN);
  prefs->SetInt("max", INT_MAX);

  EXPECT_EQ(prefs->GetString("name"), "Officer Ünal");
  EXPECT_EQ(prefs->GetString("blob"), binary);
  // A stored empty string counts as a value, so the default is not used.
  EXPECT_EQ(prefs->GetString("empty", "default"), "");
  EXPECT_EQ(prefs->GetString("it's \"quoted\"; DROP TABLE prefs"), "still here");
  EXPECT_EQ(prefs->GetInt("coins"), 250);
  EXPECT_EQ(prefs->GetInt("min"), INT_MIN);
  EXPECT_EQ(prefs->GetInt("max"), INT_MAX);
  // Keys come back sorted, not in the order they were written.
  EXPECT_EQ(prefs->Keys(),
            (std::vector<std::string>{"blob", "coins", "empty", "it's \"quoted\"; DROP TABLE prefs", "max",
                                      "min", "name"}));
}

TEST(Prefs, MissingKeysGiveTheDefault) {
  auto prefs = Prefs::Open(":memory:");
  EXPECT_FALSE(prefs->HasKey("saveKey"));
  EXPECT_EQ(prefs->GetString("saveKey"), "");
  EXPECT_EQ(prefs->GetString("saveKey", "fresh"), "fresh");
  EXPECT_EQ(prefs->GetInt("day"), 0);
  EXPECT_EQ(prefs->GetInt("day", 1), 1);
  EXPECT_TRUE(prefs->Keys().empty());
}

TEST(Prefs, AKeyReadAsTheOtherKindGivesTheDefault) {
  auto prefs = Prefs::Open(":memory:");
  prefs->SetString("level", "5");
  prefs->SetInt("coins", 7);
  // The text "5" is not converted to the number 5: the stored kind has to match, while HasKey
  // ignores the kind.
  EXPECT_EQ(prefs->GetInt("level", -1), -1);
  EXPECT_EQ(prefs->GetString("coins", "none"), "none");
  EXPECT_TRUE(prefs->HasKey("level"));
  EXPECT_TRUE(prefs->HasKey("coins"));

  // Writing the other kind replaces the value and its kind.
  prefs->SetInt("level", 6);
  EXPECT_EQ(prefs->GetInt("level"), 6);
  EXPECT_EQ(prefs->GetString("level", "none"), "none");
}

TEST(Prefs, DeletesOneKeyOrAll) {
  auto prefs = Prefs::Open(":memory:");
  prefs->SetInt("a", 1);
  prefs->SetString("b", "2");
  prefs->SetInt("c", 3);
  prefs->DeleteKey("b");
  // Deleting a key that does not exist is no error and leaves the others alone.
  prefs->DeleteKey("never there");
  EXPECT_FALSE(prefs->HasKey("b"));
  EXPECT_EQ(prefs->GetString("b", "gone"), "gone");
  EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"a", "c"}));
  prefs->DeleteAll();
  EXPECT_TRUE(prefs->Keys().empty());
  EXPECT_EQ(prefs->GetInt("a", -1), -1);
}

TEST(Prefs, TheSizeOfAStoredStringIsItsLengthInBytes) {
  auto prefs = Prefs::Open(":memory:");
  prefs->SetString("name", "Officer Ünal");
  prefs->SetString("blob", std::string("a\0b\xff", 4));
  prefs->SetString("empty", "");
  prefs->SetInt("coins", 250);
  // Twelve characters but 13 bytes, since Ü takes two in UTF-8.
  EXPECT_EQ(prefs->StringSize("name"), 13u);
  EXPECT_EQ(prefs->StringSize("blob"), 4u);
  EXPECT_EQ(prefs->StringSize("empty"), 0u);
  EXPECT_EQ(prefs->StringSize("coins"), std::nullopt) << "an int is no string";
  EXPECT_EQ(prefs->StringSize("never there"), std::nullopt);
}

TEST(Prefs, MovingAKeyTakesItsValueAndKindAlongAndLeavesTheOldKeyFree) {
  auto prefs = Prefs::Open(":memory:");
  const std::string binary("a\0b\xff", 4);
  prefs->SetString("name", "Officer Ünal");
  prefs->SetString("blob", binary);
  prefs->SetString("empty", "");
  prefs->SetInt("coins", 250);
  // The loop variable is a std::string, not auto, so that key + "2" joins text; with const char*
  // it would not compile.
  for (const std::string key : {"name", "blob", "empty", "coins"})
    EXPECT_TRUE(prefs->MoveKey(key, key + "2"));
  // A missing source is reported by returning false, whereas a target already in use throws.
  EXPECT_FALSE(prefs->MoveKey("never there", "x"));

  EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"blob2", "coins2", "empty2", "name2"}));
  EXPECT_EQ(prefs->GetString("name2"), "Officer Ünal");
  EXPECT_EQ(prefs->StringSize("name2"), 13u);
  EXPECT_EQ(prefs->GetString("blob2"), binary);
  EXPECT_EQ(prefs->GetString("empty2", "default"), "");
  EXPECT_EQ(prefs->GetInt("coins2"), 250);
  EXPECT_EQ(prefs->GetString("coins2", "none"), "none") << "still an int";
  // The old name can be written again without touching the value that moved to name2.
  prefs->SetString("name", "reused");
  EXPECT_EQ(prefs->GetString("name"), "reused");
}

TEST(Prefs, MovingOntoATakenKeyIsAnErrorAndChangesNeither) {
  auto prefs = Prefs::Open(":memory:");
  prefs->SetString("saveKey", "new");
  prefs->SetString("saveKey.old", "old");
  EXPECT_THROW(prefs->MoveKey("saveKey", "saveKey.old"), PrefsError);
  EXPECT_EQ(prefs->GetString("saveKey"), "new");
  EXPECT_EQ(prefs->GetString("saveKey.old"), "old");
  EXPECT_EQ(prefs->Keys().size(), 2u);
}

TEST_F(PrefsFile, ValuesSurviveClosingAndReopening) {
  const fs::path file = Root() / "prefs.db";
  {
    auto prefs = Prefs::Open(file);
    prefs->SetString("saveKey", "UFRSTAE=");
    prefs->SetInt("soundOn", 1);
    prefs->SetInt("removed", 1);
    // The key is deleted before closing, so the reopened store also shows that deletions last.
    prefs->DeleteKey("removed");
  }
  auto prefs = Prefs::Open(file);
  EXPECT_EQ(prefs->GetString("saveKey"), "UFRSTAE=");
  EXPECT_EQ(prefs->GetInt("soundOn"), 1);
  EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"saveKey", "soundOn"}));
}

TEST_F(PrefsFile, EachWriteIsCommittedAtOnce) {
  const fs::path file = Root() / "prefs.db";
  auto writer = Prefs::Open(file);
  // Both connections stay open throughout. The reader sees each change at its next call, without
  // reopening and without the writer closing, and a change of kind or a full clear counts as well.
  auto reader = Prefs::Open(file);
  writer->SetInt("coins", 10);
  EXPECT_EQ(reader->GetInt("coins"), 10);
  writer->SetString("coins", "ten");
  EXPECT_EQ(reader->GetString("coins"), "ten");
  writer->DeleteAll();
  EXPECT_FALSE(reader->HasKey("coins"));
}

// Every kind of write, and whether it reached the disk before returning: the log is synced at
// each commit of the game's store, and only at checkpoints of a store that may lose the last
// writes to a power cut.
TEST_F(PrefsFile, EveryWriteOfTheGamesStoreIsOnTheDiskBeforeItReturns) {
  struct Case {
    const char* name;
    std::optional<Prefs::Durability> durability;  // none: as the game opens it
    bool syncedAtEachWrite;
  };
  const Case cases[] = {{"the game's store", std::nullopt, true},
                        {"power-loss proof", Prefs::Durability::PowerLoss, true},
                        {"crash proof only", Prefs::Durability::Crash, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = Root() / (std::string(c.name) + ".db");
    test::SyncCounter counter;
    // Without a durability the one-argument Open is called, so the first case tests the default
    // itself, not a value repeated in the test.
    auto prefs = c.durability ? Prefs::Open(file, *c.durability) : Prefs::Open(file);
    // The order matters, because each write needs something to change: MoveKey takes the saveKey
    // that SetString wrote, DeleteKey the soundOn from SetInt, and DeleteAll clears the
    // saveKey.old that is left.
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"SetString", [&] { prefs->SetString("saveKey", "UFRSTAE="); }},
        {"SetInt", [&] { prefs->SetInt("soundOn", 1); }},
        {"MoveKey", [&] { prefs->MoveKey("saveKey", "saveKey.old"); }},
        {"DeleteKey", [&] { prefs->DeleteKey("soundOn"); }},
        {"DeleteAll", [&] { prefs->DeleteAll(); }}};
    for (const auto& [name, write] : writes) {
      // The count is taken anew before each write, so syncs from opening the store or from earlier
      // writes do not count. The check asks whether there was a sync, not how many.
      const int before = counter.LogSyncs();
      write();
      EXPECT_EQ(counter.LogSyncs() > before, c.syncedAtEachWrite) << name;
    }
  }
}

// A batch's writes of every kind wait for its commit, which syncs the log once; another
// connection sees none of them before it. After the commit, writes are their own again.
TEST_F(PrefsFile, ABatchsWritesReachTheDiskTogetherAtItsCommit) {
  const fs::path file = Root() / "prefs.db";
  test::SyncCounter counter;
  auto prefs = Prefs::Open(file);
  auto reader = Prefs::Open(file);
  prefs->SetString("old", "kept");
  prefs->SetInt("gone", 3);
  // Taken after the two single writes, so that their own syncs are left out of the sums below.
  const int before = counter.LogSyncs();
  {
    Prefs::Batch batch(*prefs);
    prefs->SetString("Zone A BUY", "{}");
    prefs->SetInt("soundOn", 1);
    EXPECT_TRUE(prefs->MoveKey("old", "old.corrupt"));
    prefs->DeleteKey("gone");
    EXPECT_EQ(prefs->GetInt("soundOn"), 1);  // the writer reads its own batch
    EXPECT_EQ(counter.LogSyncs(), before);
    EXPECT_FALSE(reader->HasKey("Zone A BUY"));
    batch.Commit();
    // Four writes, one sync. The single write after the batch adds one more, which makes before +
    // 2 at the end.
    EXPECT_EQ(counter.LogSyncs(), before + 1);
  }
  // Sorted by bytes, so the capital Z comes before the lower-case names. The moved key appears
  // under its new name, and gone is missing.
  EXPECT_EQ(reader->Keys(), (std::vector<std::string>{"Zone A BUY", "old.corrupt", "soundOn"}));
  prefs->SetInt("soundOn", 0);
  EXPECT_EQ(counter.LogSyncs(), before + 2);
}

// A batch dropped on the way (an exception) takes back everything written in it, a move
// included, and the store goes on with single writes; only one batch is open at a time, and
// a write failing inside one leaves the batch's other writes to its commit.
TEST_F(PrefsFile, ABatchLeftWithoutItsCommitTakesBackAllItsWrites) {
  const fs::path file = Root() / "prefs.db";
  {
    auto prefs = Prefs::Open(file);
    prefs->SetString("saveKey", "UFRSTAE=");
    try {
      Prefs::Batch batch(*prefs);
      prefs->SetString("Zone A BUY", "{}");
      prefs->MoveKey("saveKey", "saveKey.old");
      // The refusal of a second batch is checked while the first is open, and must not end the
      // first. The throw that follows then unwinds the scope, destroying the batch uncommitted
      // before the handler runs.
      EXPECT_THROW(Prefs::Batch second(*prefs), std::logic_error);
      throw std::runtime_error("the level failed to start");
    } catch (const std::runtime_error&) {
    }
    // The new key is gone and the moved one is back under its old name.
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"saveKey"}));
    prefs->SetInt("soundOn", 1);
    // A write that fails inside a batch takes back only its own part.
    Prefs::Batch next(*prefs);
    prefs->SetInt("hapticOn", 1);
    // Both keys exist, so the move fails on its taken target. hapticOn, written earlier in the
    // same batch, must still be committed.
    EXPECT_THROW(prefs->MoveKey("soundOn", "saveKey"), PrefsError);
    next.Commit();
    // A batch can be committed once; a second try is a misuse, reported as logic_error and not as
    // PrefsError.
    EXPECT_THROW(next.Commit(), std::logic_error);
  }
  // The inner scope has closed the first store, so this reads what really reached the file.
  auto reopened = Prefs::Open(file);
  EXPECT_EQ(reopened->Keys(), (std::vector<std::string>{"hapticOn", "saveKey", "soundOn"}));
  EXPECT_EQ(reopened->GetString("saveKey"), "UFRSTAE=");
}

TEST_F(PrefsFile, CreatesAPrivateFolderAndFileWhateverTheUmask) {
  // A mask of 0 removes no permissions and 022 still leaves reading to others, so private modes
  // cannot come from the umask and must be set by the store. The folder names use the decimal
  // value: 022 becomes umask18.
  for (mode_t mask : {mode_t{0}, mode_t{022}}) {
    const fs::path dir = Root() / ("umask" + std::to_string(mask)) / "patrol";
    const fs::path file = dir / "prefs.db";
    // The umask belongs to the whole process, so it is put back before the checks below, which
    // could otherwise leave it changed for later tests.
    const mode_t previous = ::umask(mask);
    {
      auto prefs = Prefs::Open(file);
      prefs->SetInt("day", 2);
      // Checked while the store is open, since the journal is normally removed when the last
      // connection closes.
      EXPECT_EQ(Mode(file.string() + "-wal"), 0600u) << "umask " << mask;  // WAL journal: same mode
    }
    ::umask(previous);
    EXPECT_EQ(Mode(dir), 0700u) << "umask " << mask;
    // The store creates the parent folder too, and it must be just as private.
    EXPECT_EQ(Mode(dir.parent_path()), 0700u) << "umask " << mask;
    EXPECT_EQ(Mode(file), 0600u) << "umask " << mask;
  }
}

TEST_F(PrefsFile, AFileThatIsNotADatabaseIsAnErrorNamingIt) {
  const fs::path file = Root() / "prefs.db";
  // The temporary stream is destroyed at the end of this statement, so the text is written out
  // before Open reads the file.
  std::ofstream(file) << "coins=250\nday=3\nthis was never a database, whatever its name says\n";
  try {
    Prefs::Open(file);
    // Reached if Open does not throw; without it the test would pass with no error raised.
    FAIL() << "opened a text file";
  } catch (const PrefsError& e) {
    EXPECT_THAT(e.what(), HasSubstr(file.string()));
    EXPECT_THAT(e.what(), HasSubstr("not a database"));
  }
}

TEST_F(PrefsFile, AFolderThatCannotBeCreatedIsAnErrorNamingTheFile) {
  // A plain file where the folder should be: fails even for root, unlike a read-only folder.
  std::ofstream(Root() / "occupied") << "x";
  const fs::path file = Root() / "occupied" / "patrol" / "prefs.db";
  try {
    Prefs::Open(file);
    FAIL() << "opened below a plain file";
  } catch (const PrefsError& e) {
    // The message must name the file that was asked for, though the failure lies two levels
    // higher, at the plain file standing in for a folder.
    EXPECT_THAT(e.what(), HasSubstr(file.string()));
  }
}

}  // namespace
