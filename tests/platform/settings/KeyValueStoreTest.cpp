/*
 * Tests the key-value store against real SQLite files, with a temporary folder for each test. Many
 * tests write through one KeyValueStore, let it go out of scope and open another on the same path,
 * so that the second sees the file and not pending writes. Two tests start this same program again
 * through RunChild, with an environment variable that makes it register the child tests. Others
 * open the file with sqlite3 directly, to act as another program or to hold its lock.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings/KeyValueStore.h"
#include "platform/settings/StoreException.h"

extern char** environ;

namespace {

using settings::KeyValueStore;
using settings::StoreException;
using namespace std::string_view_literals;

// Keys and values that break a store pasting them into SQL or stopping at a NUL.
struct TextCase {
    std::string_view Key;
    std::string_view Value;
};
// The keys must differ from each other and from those in kInts, as everything is written before
// anything is read back. "a\0b" and "a" are both here: a store that stops at the NUL would merge
// them. The sv suffix keeps the full length, where a plain literal would end at its first NUL.
constexpr TextCase kTexts[] = {
    {"'; DROP TABLE x; --", "O'Brien"},
    {"O'Brien", "'; DROP TABLE settings; --"},
    {"\"q\"", "\"q\""},
    {"semi;colon", "a; b; c;"},
    {"?1 :a @b $c %s", "?"},
    {"a\0b"sv, "x\0y\0"sv},
    {"a", "plain a, not a\\0b"},
    {"", "under the empty key"},
    {"empty value", ""},
    {"UTF-8 \xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xE9\x8D\xB5", "\xE5\x80\xA4 \xF0\x9F\x8E\xAD"},
};
struct IntCase {
    std::string_view Key;
    int Value;
};
// Covers both ends of int, and zero, which is also the getter's own default and so easily confused
// with a missing key.
constexpr IntCase kInts[] = {
    {"UserId", 123456789}, {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"-1", -1}};

// Leaves the writes pending; the caller decides when to Save.
void WriteAll(KeyValueStore& store) {
    for (const TextCase& c : kTexts) store.SetString(c.Key, c.Value);
    for (const IntCase& c : kInts) store.SetInt(c.Key, c.Value);
}

// The defaults "missing" and 42 occur in neither table, so a lost entry cannot pass for a stored
// one.
void ExpectAll(KeyValueStore& store) {
    for (const TextCase& c : kTexts) {
        EXPECT_TRUE(store.HasKey(c.Key)) << c.Key;
        EXPECT_EQ(store.GetString(c.Key, "missing"), c.Value) << c.Key;
    }
    for (const IntCase& c : kInts) EXPECT_EQ(store.GetInt(c.Key, 42), c.Value) << c.Key;
}

// RunChild sets this for the child only; its presence is what makes a process register the child
// tests.
constexpr const char* kChildFileVariable = "QX_SETTINGS_CHILD_FILE";

// Runs one test of this very program in a new process, pointing it at `file`; returns its wait status.
int RunChild(const std::string& test, const std::filesystem::path& file) {
    // The link gives the path of the running binary itself, whatever the working directory or the
    // name it was started by.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + test;
    // The pointers refer to the strings above, which must stay alive and unchanged until the
    // spawn. Both this array and the environment must end in a null pointer.
    std::vector<char*> argv = {const_cast<char*>(exe.c_str()), filter.data(), nullptr};
    std::string variable = std::string(kChildFileVariable) + "=" + file.string();
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
    env.push_back(variable.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    // A result of -1 means that the start or the wait failed. On Linux neither WIFEXITED nor
    // WIFSIGNALED holds for -1, so both parent tests fail on it.
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), env.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return status;
}

std::optional<std::filesystem::path> ChildFile() {
    const char* file = std::getenv(kChildFileVariable);
    if (file == nullptr) return std::nullopt;
    return std::filesystem::path(file);
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string, and it holds the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "qx-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "settings.db";
    }
    // Takes the whole folder, with any extra databases or side files a test left in it.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::filesystem::path file_;
};

TEST_F(KeyValueStoreTest, ValuesAndAwkwardTextSurviveReopening) {
    {
        KeyValueStore store(file_);
        WriteAll(store);
        ExpectAll(store);  // pending writes are read back before any Save
        store.Save();
        ExpectAll(store);
    }
    // The first store has been closed by the end of its block, so these values can only come from
    // the file.
    KeyValueStore reopened(file_);
    ExpectAll(reopened);
    // "x" occurs inside other keys and values but is never set as a key.
    EXPECT_FALSE(reopened.HasKey("x"));
}

// The child halves, run by the parent tests in a process of their own. They exist only in a
// process started with the child file set, so a plain run neither lists nor skips them.
void ChildWritesAndSaves(const std::filesystem::path& file) {
    KeyValueStore store(file);
    WriteAll(store);
    store.Save();
}

void ChildSavesThenIsKilledBeforeTheNextSave(const std::filesystem::path& file) {
    KeyValueStore store(file);
    store.SetString("saved", "yes");
    store.SetInt("count", 1);
    store.Save();
    // A new key, an overwrite and a delete all stay pending, so the parent can check that none of
    // the three reached the file.
    store.SetString("unsaved", "lost");
    store.SetInt("count", 2);
    store.DeleteKey("saved");
    // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write the
    // pending changes.
    std::raise(SIGKILL);
}

// Wraps a plain function as a test, since registering at run time needs a factory that returns a
// Test object.
class ChildTest : public ::testing::Test {
public:
    ChildTest(void (*body)(const std::filesystem::path&), std::filesystem::path file)
        : body_(body), file_(std::move(file)) {}
    void TestBody() override { body_(file_); }

private:
    void (*body_)(const std::filesystem::path&);
    std::filesystem::path file_;
};

// Runs during static initialisation, before the tests are started and the filter is applied. The
// suite and test names must match the filters the parent tests pass, such as
// "KeyValueStoreChild.WritesAndSaves".
[[maybe_unused]] const bool kChildrenRegistered = [] {
    const auto file = ChildFile();
    if (!file) return false;
    const std::pair<const char*, void (*)(const std::filesystem::path&)> children[] = {
        {"WritesAndSaves", ChildWritesAndSaves},
        {"SavesThenIsKilledBeforeTheNextSave", ChildSavesThenIsKilledBeforeTheNextSave},
    };
    // The factory is called after this lambda has returned, so it holds its own copies of the
    // function pointer and the path. GoogleTest deletes the test object it returns.
    for (const auto& [name, body] : children) {
        ::testing::RegisterTest("KeyValueStoreChild", name, nullptr, nullptr, __FILE__, __LINE__,
                                [body = body, file = *file]() -> ::testing::Test* { return new ChildTest(body, file); });
    }
    return true;
}();

TEST_F(KeyValueStoreTest, ValuesWrittenByAnotherProcessAreRead) {
    const int status = RunChild("KeyValueStoreChild.WritesAndSaves", file_);
    // Checked first, so that a child that crashed is reported as such and not as missing values.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    KeyValueStore store(file_);
    ExpectAll(store);
}

TEST_F(KeyValueStoreTest, AKilledProcessLosesOnlyTheWritesSinceItsLastSave) {
    const int status = RunChild("KeyValueStoreChild.SavesThenIsKilledBeforeTheNextSave", file_);
    // Dying by this very signal shows that the child got as far as its last line; a normal exit
    // would mean it had not.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    KeyValueStore store(file_);
    // The pending delete was lost, and below, count is back at 1 from the pending 2.
    EXPECT_EQ(store.GetString("saved"), "yes");
    EXPECT_EQ(store.GetInt("count"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefaults) {
    KeyValueStore store(file_);
    EXPECT_EQ(store.GetInt("none"), 0);
    EXPECT_EQ(store.GetInt("none", -7), -7);
    EXPECT_EQ(store.GetString("none"), "");
    EXPECT_EQ(store.GetString("none", "fallback"), "fallback");
    // Asking with a default must not store that default.
    EXPECT_FALSE(store.HasKey("none"));
}

TEST_F(KeyValueStoreTest, AKeyHoldsOnlyTheKindLastSet) {
    // Each step: the kind set, then what both getters give, pending and after Save and reopen.
    {
        KeyValueStore store(file_);
        store.SetInt("k", 5);
        store.SetString("k", "five");
        EXPECT_EQ(store.GetInt("k", -1), -1);
        EXPECT_EQ(store.GetString("k"), "five");
        store.SetString("j", "six");
        store.SetInt("j", 6);
        EXPECT_EQ(store.GetString("j", "none"), "none");
        EXPECT_EQ(store.GetInt("j"), 6);
        store.Save();
    }
    {
        // The same four answers must now come from the file, where each key has kept only its last
        // kind.
        KeyValueStore store(file_);
        EXPECT_EQ(store.GetInt("k", -1), -1);
        EXPECT_EQ(store.GetString("k"), "five");
        EXPECT_EQ(store.GetString("j", "none"), "none");
        EXPECT_EQ(store.GetInt("j"), 6);
        // A pending write of the other kind hides the stored one.
        store.SetInt("k", 7);
        EXPECT_EQ(store.GetString("k", "none"), "none");
        EXPECT_EQ(store.GetInt("k"), 7);
        store.Save();
    }
    // After the save the integer has replaced the stored text, not merely hidden it.
    KeyValueStore store(file_);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.GetInt("k"), 7);
}

TEST_F(KeyValueStoreTest, IntegersOfAnotherProgramOutsideTheRangeOfIntReadAsTheDefaults) {
    { KeyValueStore store(file_); }
    // 2147483647 is the largest int and reads as itself; 2147483648 is one more, so GetInt gives
    // the default -7. In either case the key exists and has no text value.
    struct Case {
        const char* Stored;  // as another program writes it
        bool Readable;
        int Value;
    };
    const Case cases[] = {
        {"9999999999", false, 0},  {"2147483648", false, 0},   {"-2147483649", false, 0},
        {"9223372036854775807", false, 0}, {"2147483647", true, INT_MAX}, {"-2147483648", true, INT_MIN},
    };
    for (const Case& c : cases) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        // x'6b' is the one-byte blob for "k". SQLite never treats a blob and a text as equal, so
        // the key has to be written in the form in which the store looks it up.
        const std::string sql = std::string("INSERT OR REPLACE INTO settings(key, value) VALUES(x'6b', ") +
                                c.Stored + ");";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << c.Stored;
        sqlite3_close(db);

        KeyValueStore store(file_);
        EXPECT_TRUE(store.HasKey("k")) << c.Stored;
        // The default -7 also tells a refused value from a truncated one: the low 32 bits of
        // 9223372036854775807 would read as -1.
        EXPECT_EQ(store.GetInt("k", -7), c.Readable ? c.Value : -7) << c.Stored;
        EXPECT_EQ(store.GetString("k", "none"), "none") << c.Stored;
    }
}

TEST_F(KeyValueStoreTest, UnsavedWritesAndDeletesAreLostOnReopen) {
    {
        KeyValueStore store(file_);
        store.SetString("kept", "v1");
        store.SetInt("gone", 1);
        store.Save();
        store.SetString("kept", "v2");
        store.SetString("new", "x");
        store.DeleteKey("gone");
        // Hides even the saved keys from this store, yet the block ends without a Save, so the
        // file keeps "v1" and 1.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("kept"));
    }
    KeyValueStore store(file_);
    EXPECT_EQ(store.GetString("kept"), "v1");
    EXPECT_EQ(store.GetInt("gone"), 1);
    EXPECT_FALSE(store.HasKey("new"));
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllApplyAtSave) {
    {
        KeyValueStore store(file_);
        WriteAll(store);
        store.Save();
        store.DeleteKey(kTexts[0].Key);
        // Deleting a key that does not exist is allowed and must not disturb the others.
        store.DeleteKey("never set");
        EXPECT_FALSE(store.HasKey(kTexts[0].Key));
        EXPECT_EQ(store.GetString(kTexts[0].Key, "def"), "def");
        EXPECT_TRUE(store.HasKey(kTexts[1].Key));
        store.Save();
    }
    {
        KeyValueStore store(file_);
        EXPECT_FALSE(store.HasKey(kTexts[0].Key));
        EXPECT_EQ(store.GetString(kTexts[1].Key), kTexts[1].Value);
        store.SetString("pending before", "x");
        store.DeleteAll();
        for (const IntCase& c : kInts) EXPECT_FALSE(store.HasKey(c.Key)) << c.Key;
        EXPECT_FALSE(store.HasKey("pending before"));
        // The order of pending changes counts: "pending before" falls to DeleteAll, while a key
        // set after it stays and is saved.
        store.SetInt("after", 3);
        EXPECT_EQ(store.GetInt("after"), 3);
        store.Save();
    }
    KeyValueStore store(file_);
    EXPECT_EQ(store.GetInt("after"), 3);
    EXPECT_FALSE(store.HasKey("pending before"));
    for (const TextCase& c : kTexts) EXPECT_FALSE(store.HasKey(c.Key)) << c.Key;
    for (const IntCase& c : kInts) EXPECT_FALSE(store.HasKey(c.Key)) << c.Key;
}

TEST_F(KeyValueStoreTest, ANewFileIsOwnerOnlyWhateverTheUmask) {
    // A mask of 0 would leave any group and other bits in place, and 0777 strips even the owner's:
    // 0600 & ~0777 is 0. The mode must therefore come out as 0600 without depending on the mask.
    for (const mode_t mask : {mode_t{0000}, mode_t{0022}, mode_t{0777}}) {
        // The mode is checked on a newly created file, so the one from the previous mask has to
        // go.
        std::filesystem::remove(file_);
        // The umask belongs to the whole process, so it is put back as soon as the store is
        // closed.
        const mode_t previous = ::umask(mask);
        {
            KeyValueStore store(file_);
            store.SetString("UserToken", "t");
            store.Save();
        }
        ::umask(previous);
        struct stat info {};
        ASSERT_EQ(::stat(file_.c_str(), &info), 0);
        // 07777 drops the file type bits and keeps the permission, set-id and sticky bits.
        EXPECT_EQ(info.st_mode & 07777, 0600u) << "umask " << std::oct << mask;
        KeyValueStore reopened(file_);
        EXPECT_EQ(reopened.GetString("UserToken"), "t");
    }
}

TEST_F(KeyValueStoreTest, AFailedSaveKeepsTheWritesPendingAndTheFileIntact) {
    {
        KeyValueStore store(file_);
        store.SetInt("n", 1);
        store.Save();
    }
    KeyValueStore store(file_);
    store.SetInt("n", 2);
    store.SetString("s", "x");

    // Another writer holds the lock, so the commit cannot start.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(store.Save(), StoreException);
    EXPECT_EQ(store.GetInt("n"), 2);
    // The lock must be released before the second Save below, or that would fail as well.
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    {
        // A separate store sees only what is in the file: still 1, and no "s".
        KeyValueStore view(file_);
        EXPECT_EQ(view.GetInt("n"), 1);
        EXPECT_FALSE(view.HasKey("s"));
    }
    // Nothing is set again, so this succeeds only with the writes kept from the failed attempt.
    store.Save();
    KeyValueStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("n"), 2);
    EXPECT_EQ(reopened.GetString("s"), "x");
}

TEST_F(KeyValueStoreTest, AMovedStoreKeepsItsPendingWrites) {
    KeyValueStore first(file_);
    first.SetString("a", "1");
    KeyValueStore second(dir_ / "other.db");
    second = std::move(first);  // closes other.db while its statements are still alive
    // The store took over the file along with the pending write, so this saves to file_ and not to
    // other.db.
    second.Save();
    KeyValueStore reopened(file_);
    EXPECT_EQ(reopened.GetString("a"), "1");
}

TEST_F(KeyValueStoreTest, AFileThatIsNotASoundStoreIsRefused) {
    struct Case {
        const char* Name;
        // Leaves a file at the given path that the store must refuse to open.
        void (*Make)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"text file",
         [](const std::filesystem::path& file) {
             std::ofstream(file) << "UserId=1\nUserToken=abc\n" << std::string(5000, 'x');
         }},
        {"foreign database",
         [](const std::filesystem::path& file) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             // The table has the name the store uses but not its columns, so a check of the name
             // alone would let it through.
             sqlite3_exec(db, "CREATE TABLE settings(name TEXT);", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"damaged page",
         [](const std::filesystem::path& file) {
             {
                 KeyValueStore store(file);
                 // 500 values of 100 bytes come to at least 50000 bytes, which spreads the table
                 // over many pages.
                 for (int i = 0; i < 500; ++i)
                     store.SetString("key " + std::to_string(i), std::string(100, 'v'));
                 store.Save();
             }
             // Opening for both reading and writing keeps the existing content; writing alone
             // would truncate it.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // With pages of 4096 bytes, offset 4112 is 16 bytes into the second page, so the
             // database header on the first page stays intact.
             bytes.seekp(4096 + 16);
             bytes << std::string(200, '\x5a');
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file_);
        c.Make(file_);
        try {
            KeyValueStore store(file_);
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << c.Name << " was opened";
        } catch (const StoreException& e) {
            // The message has to name the file, so that a user can tell which one was refused.
            EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos)
                << c.Name << ": " << e.what();
        }
    }
}

TEST_F(KeyValueStoreTest, AMissingFolderIsRefusedAndNothingIsCreated) {
    const auto file = dir_ / "no such folder" / "settings.db";
    EXPECT_THROW(KeyValueStore store(file), StoreException);
    // SQLite can create a missing file but not its folder, and the store must not create the
    // folder either.
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

}  // namespace
