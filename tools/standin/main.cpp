// qx-standin: runs the loopback stand-in game server alone, until interrupted.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "tools/standin/Server.h"

namespace {

using qx::standin::CertificateMode;
using qx::standin::Options;

constexpr const char* kUsage = R"(usage: qx-standin [options]

Runs the loopback stand-in game server on 127.0.0.1 until interrupted (Ctrl-C).
On start it prints its base address and the path of the CA file that clients must trust.

  --port N                 listen on port N (default: an ephemeral port)
  --base-path PATH         serve below PATH, e.g. /game/ (default: /)
  --work-dir DIR           write the CA file to DIR/ca.pem and keep it (default: a temporary
                           folder removed at exit)
  --credentials-file FILE  write the Basic credentials to FILE (mode 0600) as
                           QX_SERVER_USER=... and QX_SERVER_PASSWORD=... lines
  --lenient                accept the one-time token before the latest too
  --no-replay              act again on a repeated call instead of giving its first answer
                           (with --lenient a repeated paid call then acts twice)
  --no-form-check          do not check the form shape and field order of known paths
  --certificate MODE       valid (default), other-ca or other-host: a certificate that
                           clients trusting the CA file must refuse
  --master FILE            the master document (default: the build's sample)
  --player FILE            the player's all-data answer (default: the build's sample)
  --quiet                  do not print a line per request
  --help                   this text

The credentials come from QX_SERVER_USER and QX_SERVER_PASSWORD when set, otherwise they are
generated for this run; they are never printed. Printed request lines have tokens, uids,
passwords and receipts redacted.
)";

// Returns true only when opening, setting the mode, writing and closing all succeed. O_NOFOLLOW
// makes open fail when the last part of path is a symbolic link, and O_TRUNC drops the lines of an
// earlier run.
bool WriteCredentials(const std::string& path, const std::string& user, const std::string& password) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // An existing file keeps its mode through O_CREAT; secrets must not stay readable by others.
    const std::string text = "QX_SERVER_USER=" + user + "\nQX_SERVER_PASSWORD=" + password + "\n";
    // The order of the && matters: fchmod narrows an existing file's mode before the first secret
    // byte goes out, and when it fails nothing is written. A short write counts as a failure,
    // since the file would then lack part of its lines.
    const bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close stands first so that the descriptor is released even when ok is false; a failed close
    // makes the result false too.
    return ::close(fd) == 0 && ok;
}

// Treats a variable that is set but empty like one that is unset, so QX_SERVER_USER= leaves the
// option at its default.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

// Parses the options, blocks the stop signals, starts the server, publishes its address and then
// sleeps until a signal. Exit code 2 means a bad command line, 1 a failure of the server or of the
// credentials file, and 0 help or a normal stop.
int main(int argc, char** argv) {
    Options options;
    options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
    options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
    std::string credentialsFile;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Returns the argument after the current option and moves i onto it, so that the loop's
        // ++i goes on to the next option. With "--port 8080 --quiet", i goes from 1 to 2 here and
        // the loop reads --quiet at 3. The argument is taken as it is, even when it begins with
        // dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "qx-standin: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--port") {
            options.port = std::atoi(value().c_str());
        } else if (arg == "--base-path") {
            options.basePath = value();
        } else if (arg == "--work-dir") {
            options.workDir = value();
        } else if (arg == "--credentials-file") {
            credentialsFile = value();
        } else if (arg == "--lenient") {
            options.tokens = qx::standin::TokenMode::Lenient;
        } else if (arg == "--no-replay") {
            options.replay = false;
        } else if (arg == "--no-form-check") {
            options.checkForms = false;
        } else if (arg == "--certificate") {
            const std::string mode = value();
            if (mode == "valid") options.certificate = CertificateMode::Valid;
            else if (mode == "other-ca") options.certificate = CertificateMode::OtherCa;
            else if (mode == "other-host") options.certificate = CertificateMode::OtherHost;
            else {
                std::fprintf(stderr, "qx-standin: unknown certificate mode %s\n", mode.c_str());
                return 2;
            }
        } else if (arg == "--master") {
            options.masterJsonPath = value();
        } else if (arg == "--player") {
            options.playerJsonPath = value();
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            std::fprintf(stderr, "qx-standin: unknown option %s (see --help)\n", arg.c_str());
            return 2;
        }
    }
    if (const char* user = Env("QX_SERVER_USER")) options.user = user;
    if (const char* password = Env("QX_SERVER_PASSWORD")) options.password = password;
    // Each line is flushed so that a reader on a pipe sees the request at once. With --quiet the
    // callback stays unset.
    if (!quiet) {
        options.onRequest = [](const qx::standin::LoggedRequest& entry) {
            std::printf("%s\n", qx::standin::Describe(entry).c_str());
            std::fflush(stdout);
        };
    }

    // Blocked before the server's threads exist, so only sigwait below receives them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // A thread inherits the mask of the thread that creates it, so this must stay ahead of the
    // Server below. If a signal reached a thread that had it unblocked, the default action would
    // end the process without Stop or any destructor.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    try {
        qx::standin::Server server(options);
        server.Start();
        // The user and password are read back from the server, not from options, because they may
        // have been generated for this run. The file is written before the address is printed, so
        // a script that waits for that line finds the credentials ready.
        if (!credentialsFile.empty() && !WriteCredentials(credentialsFile, server.User(), server.Password())) {
            std::fprintf(stderr, "qx-standin: cannot write %s: %s\n", credentialsFile.c_str(), std::strerror(errno));
            return 1;
        }
        std::printf("qx-standin: listening at %s\nqx-standin: CA file %s\n", server.BaseUrl().c_str(),
                    server.CaFile().c_str());
        if (!credentialsFile.empty()) std::printf("qx-standin: credentials written to %s\n", credentialsFile.c_str());
        std::fflush(stdout);
        int received = 0;
        // sigwait takes the blocked signal off the pending set itself, so the default action does
        // not run and control goes on to Stop and exit code 0.
        sigwait(&stop, &received);
        server.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qx-standin: %s\n", error.what());
        return 1;
    }
    return 0;
}
