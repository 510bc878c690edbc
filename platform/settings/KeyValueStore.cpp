#include "platform/settings/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/settings/StoreException.h"

namespace settings {

namespace {

// Write-ahead log with synchronous=FULL: each Save is one atomic commit that survives a crash or
// power loss at any point, at one sync of the log per commit; the rollback journal took four
// (journal, its header, the file, the folder), which made a save cost several frames where the
// tapping game saves after every scored tap. The log is folded back into the file when the last
// connection closes, so a store closed cleanly is a single file again.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;";
// Keys and strings are blobs so that every byte, a NUL included, comes back as it went in; the
// check keeps one kind of value per key even against a foreign writer.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    " key BLOB NOT NULL PRIMARY KEY,"
    " value NOT NULL CHECK(typeof(value) IN ('integer', 'blob'))"
    ") WITHOUT ROWID;";

std::string Quoted(const std::filesystem::path& file) { return "settings store '" + file.string() + "'"; }

// Creates the file owner-only when it does not exist yet. fchmod rather than trusting the open
// mode, which the umask can only narrow, never set.
void CreateOwnerOnly(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (errno == EEXIST) return;
        throw StoreException(Quoted(file) + ": cannot create: " + std::strerror(errno));
    }
    const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok) throw StoreException(Quoted(file) + ": cannot restrict to its owner: " + std::strerror(error));
}

// A zero-length blob needs a non-null pointer, or SQLite binds NULL.
void BindBytes(sqlite3_stmt* statement, int index, std::string_view bytes) {
    sqlite3_bind_blob(statement, index, bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_STATIC);
}

// Leaves a statement ready for its next use, also when a step throws.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace

// close_v2 waits for statements still alive, so no order of member destruction can leak the handle.
void KeyValueStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void KeyValueStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    CreateOwnerOnly(file_);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) Fail("cannot open");
    if (sqlite3_exec(db_.get(), kSetup, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("cannot open");

    // A damaged file is reported now rather than at whichever read meets the bad page first.
    Statement check = Prepare("PRAGMA quick_check;");
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) Fail("cannot check");
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        throw StoreException(Quoted(file_) + ": damaged: " + (verdict ? verdict : "no verdict"));
    }
    check.reset();

    if (sqlite3_exec(db_.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("cannot create its table");
    select_ = Prepare("SELECT value FROM settings WHERE key = ?1;");
    upsert_ = Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2);");
    delete_ = Prepare("DELETE FROM settings WHERE key = ?1;");
    deleteAll_ = Prepare("DELETE FROM settings;");
    begin_ = Prepare("BEGIN IMMEDIATE;");
    commit_ = Prepare("COMMIT;");
    rollback_ = Prepare("ROLLBACK;");
}

KeyValueStore::~KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

int KeyValueStore::GetInt(std::string_view key, int def) {
    const auto value = Find(key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) {
    auto value = Find(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(def);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    pending_.insert_or_assign(std::string(key), value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    pending_.insert_or_assign(std::string(key), Value(std::in_place_type<std::string>, value));
}

bool KeyValueStore::HasKey(std::string_view key) { return Find(key).has_value(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
    pending_.clear();
    clearStored_ = true;
}

void KeyValueStore::Save() {
    if (pending_.empty() && !clearStored_) return;
    Commit();
    pending_.clear();
    clearStored_ = false;
}

std::optional<KeyValueStore::Value> KeyValueStore::Find(std::string_view key) {
    if (const auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (clearStored_) return std::nullopt;
    return Load(key);
}

std::optional<KeyValueStore::Value> KeyValueStore::Load(std::string_view key) {
    sqlite3_stmt* statement = select_.get();
    ResetOnExit reset(statement);
    BindBytes(statement, 1, key);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("cannot read");
    switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER: {
            // Another program may have stored a wider integer; it is none of ours to cut down.
            const sqlite3_int64 number = sqlite3_column_int64(statement, 0);
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return Value(std::in_place_type<std::monostate>);
            return Value(static_cast<int>(number));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            const int size = sqlite3_column_bytes(statement, 0);
            return Value(std::in_place_type<std::string>, bytes ? bytes : "", static_cast<std::size_t>(size));
        }
        default:
            return std::nullopt;
    }
}

void KeyValueStore::Commit() {
    Execute(begin_.get());
    try {
        if (clearStored_) Execute(deleteAll_.get());
        for (const auto& [key, value] : pending_) {
            if (!value) {
                BindBytes(delete_.get(), 1, key);
                Execute(delete_.get());
                continue;
            }
            sqlite3_stmt* statement = upsert_.get();
            BindBytes(statement, 1, key);
            if (const int* number = std::get_if<int>(&*value)) {
                sqlite3_bind_int64(statement, 2, *number);
            } else {
                BindBytes(statement, 2, std::get<std::string>(*value));
            }
            Execute(statement);
        }
        Execute(commit_.get());
    } catch (...) {
        // A failed COMMIT can leave the transaction open; the file keeps its last saved state.
        if (sqlite3_get_autocommit(db_.get()) == 0) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        throw;
    }
}

KeyValueStore::Statement KeyValueStore::Prepare(std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) Fail("not a settings store");
    return statement;
}

// Runs a statement that returns no rows, then resets it and drops its bindings.
void KeyValueStore::Execute(sqlite3_stmt* statement) {
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) Fail("cannot write");
}

void KeyValueStore::Fail(std::string_view what) {
    std::string message = Quoted(file_) + ": " + std::string(what);
    if (db_) message += std::string(": ") + sqlite3_errmsg(db_.get());
    throw StoreException(message);
}

}  // namespace settings
