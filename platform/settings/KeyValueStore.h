#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace settings {

// The stored settings: int and string values by key in one SQLite file.
//
// Writes (sets, deletes, DeleteAll) are held in memory and reads see them at once; Save commits
// them all in one transaction. Nothing is written otherwise, destruction included: closing
// without Save behaves like a crash and loses exactly the writes since the last Save.
//
// A key holds one kind of value: setting an int replaces a string under the same key and the
// other way round; the getter of the other kind then gives its default. A stored integer outside
// the range of int (written by another program) is a value of neither kind: both getters give
// their defaults.
//
// Keys and values are taken byte for byte (quotes, semicolons, NULs, any UTF-8) and always bound
// as statement parameters.
//
// A new file is created readable and writable by its owner only, whatever the umask. An existing
// file is opened as it is. Failing to open, a file that is not a sound store, or a failed read or
// commit throws StoreException; nothing is repaired or recreated behind the caller's back.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    // A moved-from store may only be destroyed or assigned to.
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;

    int GetInt(std::string_view key, int def = 0);
    std::string GetString(std::string_view key, std::string_view def = "");
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    // Deletes every stored and pending value; like every write it reaches the file at Save.
    void DeleteAll();
    // Commits the pending writes in one transaction. On failure the file keeps its last saved
    // state, the writes stay pending and StoreException is thrown.
    void Save();

    const std::filesystem::path& File() const { return file_; }

private:
    // monostate: a stored value that neither getter can hand out.
    using Value = std::variant<int, std::string, std::monostate>;
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    std::optional<Value> Find(std::string_view key);
    std::optional<Value> Load(std::string_view key);
    Statement Prepare(std::string_view sql);
    void Execute(sqlite3_stmt* statement);
    void Commit();
    [[noreturn]] void Fail(std::string_view what);

    std::filesystem::path file_;
    // Declared before the statements so that they are finalized before the handle closes.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement select_, upsert_, delete_, deleteAll_, begin_, commit_, rollback_;
    // Pending writes by key; an empty optional is a pending delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    // DeleteAll since the last Save: stored values no longer count.
    bool clearStored_ = false;
};

}  // namespace settings
