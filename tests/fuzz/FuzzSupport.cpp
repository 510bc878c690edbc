/*
 * Gives the fuzz targets one process-wide engine and two ways to end a run. The engine is built on
 * the first call to QuietEngine and kept in a function-local static, so later inputs share it and
 * its state. Broken and Escaped print a line to stderr and abort, which skips static destructors,
 * so the temporary folder stays behind after a failure.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/engine/EngineOptions.h"
#include "platform/engine/events/Connection.h"
#include "platform/engine/log/LogEntry.h"

namespace qx::fuzz {

namespace {

struct Quiet {
    Quiet() {
        std::string made = (std::filesystem::temp_directory_path() / "qx-fuzz-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs the writable buffer, and folder is set
        // only once the real name is known.
        if (::mkdtemp(made.data()) == nullptr) std::abort();
        folder = made;
        engine::EngineOptions options;
        options.PersistentDataPath = folder;
        running = std::make_unique<engine::Engine>(options);
        dropped = running->Logger().AddSink([](const engine::LogEntry&) {});
    }
    ~Quiet() {
        // The sink goes before its engine, and the engine before the folder it was given for its
        // data.
        dropped.Disconnect();
        running.reset();
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> running;
    engine::Connection dropped;
};

}  // namespace

engine::Engine& QuietEngine() {
    static Quiet quiet;
    return *quiet.running;
}

void Broken(std::string_view reader, std::string_view promise) {
    std::fprintf(stderr, "%.*s: broken promise: %.*s\n", static_cast<int>(reader.size()), reader.data(),
                 static_cast<int>(promise.size()), promise.data());
    std::abort();
}

void Escaped(std::string_view reader, std::exception_ptr error) {
    std::string what = "an exception that is not a std::exception";
    try {
        // Rethrowing is how the stored exception's type is recovered; error must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "%.*s: an exception escaped: %s\n", static_cast<int>(reader.size()), reader.data(),
                 what.c_str());
    std::abort();
}

}  // namespace qx::fuzz
