// Breaks each content file in turn, in each of a few ways, and plays the game on every broken copy of the content, to
// find what crashes or hangs where a clear error should stand.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <deque>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "content_sweep/mutation/mutation.h"

namespace content_sweep {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The times and paths here apply when no flag is given. Empty `only` and `mutations` filter
// nothing, and `timeout` counts for each child process by itself, so a `.sound` file, which runs
// `synth` and then the game, can take up to twice as long.
struct Options {
    fs::path content = STACKSTEAD_CONTENT_DIR;
    fs::path scratch = fs::temp_directory_path() / "stackstead-sweep";
    std::vector<std::string> only;
    std::vector<std::string> mutations;
    int jobs = 6;
    float timeout = 30;
};

/// `Unwinnable` plays on without an error, but the playtest cannot finish its level: a content fault that is no crash.
enum class Verdict { Clean, Crash, Hang, Unclear, Unwinnable };

// Indexed by the value of `Verdict`, so the two must keep the same order; the tally at the end of
// `Sweep` also picks its counts by these positions.
constexpr const char* kVerdictNames[] = {"clean", "crash", "hang", "unclear", "unwinnable"};

/// One broken copy of the content, and what became of the game on it.
struct Run {
    std::string file;
    Mutation mutation;
    // Index of the campaign entry to start from: the first that reads the file, or 0 when none
    // does.
    int entry = 0;
    // The run's own folder at first, then the `content` folder within it; from then on the parent
    // is what must be deleted.
    fs::path folder;
    Verdict verdict = Verdict::Clean;
    std::string note;
    // At most 300 characters. `Classify` puts a stray exception here in place of the first error
    // when that is what made the run unclear.
    std::string firstError;
};

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

/// A program that runs in a process group of its own, with its output in a file.
class Child {
public:
    // Starts the program at once, and its time with it. The first argument is the path of the
    // executable, which is not searched for in PATH.
    Child(const std::vector<std::string>& arguments, const fs::path& log, float timeoutSeconds)
        : deadline(Clock::now() + std::chrono::milliseconds(static_cast<int>(timeoutSeconds * 1000))) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Appending matters because `synth` and the game that follows it share one log. The order
        // matters too: standard error becomes a copy of standard output, which must point at the
        // file by then.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        // Group 0 makes the child the leader of a new group whose id is its own pid, so
        // `kill(-pid)` reaches the processes it started and spares this one.
        posix_spawnattr_setpgroup(&attributes, 0);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }

    /// Whether it has ended, killing it when its time is up.
    bool HasEnded() {
        if (pid < 0) return true;
        // Asked before the deadline, so a child that ended just in time keeps its own status. This
        // also reaps it, so after a true answer the same child must not be asked again: the pid
        // may by then belong to another process.
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        if (Clock::now() < deadline) return false;
        timedOut = true;
        kill(-pid, SIGKILL);
        // Reaps the killed child and leaves the signal in `status`; `timedOut` is what tells this
        // apart from a crash.
        waitpid(pid, &status, 0);
        return true;
    }

    pid_t pid = -1;
    int status = 0;
    bool timedOut = false;

private:
    Clock::time_point deadline;
};

/// Which entry of the campaign reads each file first, on sound content.
std::map<std::string, int> LearnReaders(const Options& options, const fs::path& playtest) {
    const fs::path log = options.scratch / "readers.log";
    // `Child` appends, so lines from an earlier sweep would otherwise be read as if they came from
    // this one.
    fs::remove(log);
    Child child({playtest.string(), "--content", options.content.string(), "--reads"}, log, 600);
    while (!child.HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A timeout lands here as well, since a killed child has a nonzero status. Without a sound run
    // to compare with, a failure could not be blamed on the mutation.
    if (child.status != 0) throw std::runtime_error("the sound content does not play through: see " + log.string());

    std::map<std::string, int> readers;
    std::istringstream lines(ReadAll(log));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("{")) continue;
        const nlohmann::json entry = nlohmann::json::parse(line);
        // `try_emplace` keeps the value already there: a file read by entries 0 and 3, printed in
        // that order, stays with 0.
        for (const auto& file : entry.at("reads"))
            readers.try_emplace(file.get<std::string>(), entry.at("index").get<int>());
    }
    return readers;
}

// Reads the log once for signs, then lets the first branch that fits decide, so the order of the
// branches is part of the meaning. `run.file` must be set, as errors are judged by whether they
// name it.
void Classify(Run& run, const Child& child, const fs::path& log) {
    const std::string output = ReadAll(log);
    std::istringstream lines(output);
    bool isNamed = false, isStuck = false, hasStopped = false, hasStrayException = false;
    float stuckAfter = 0;  ///< Game seconds.
    std::vector<std::string> errors;
    for (std::string line; std::getline(lines, line);) {
        hasStopped |= line.starts_with("The game stopped in ");
        if (line.starts_with("Stuck in ")) {
            isStuck = true;
            // The 7 below skips " after ": a line ending in "after 12.5" gives 12.5. Without that
            // word the value stays as it was, at first 0, which counts as game time standing
            // still.
            const size_t after = line.find(" after ");
            if (after != std::string::npos) stuckAfter = std::strtof(line.c_str() + after + 7, nullptr);
        }
        const bool isError = line.starts_with("Error: ") || line.starts_with("error: ") ||
                             line.starts_with("playtest: ") || line.starts_with("synth: ");
        if (!isError) continue;
        errors.push_back(line);
        const bool names = NamesFile(line, run.file);
        isNamed |= names;
        // One exception without the file's name is enough to make the run unclear, even if another
        // line names the file.
        hasStrayException |= !names && line.find("Exception") != std::string::npos;
    }
    if (!errors.empty()) run.firstError = errors.front().substr(0, 300);

    if (output.find("Sanitizer") != std::string::npos || output.find("runtime error:") != std::string::npos) {
        run.verdict = Verdict::Crash;
        run.note = "a sanitizer's report";
    } else if (child.timedOut) {
        // Must precede the test for signals: a child out of time was ended by SIGKILL and would
        // pass for a crash.
        run.verdict = Verdict::Hang;
        run.note = "no end in time";
    } else if (WIFSIGNALED(child.status)) {
        run.verdict = Verdict::Crash;
        run.note = strsignal(WTERMSIG(child.status));
    } else if (child.status == 0) {
        run.verdict = Verdict::Clean;
        run.note = "played on";
    } else if (errors.empty() && isStuck && stuckAfter > 0) {
        run.verdict = Verdict::Unwinnable;
        run.note = "plays on without an error, but the level is not won";
    } else if (errors.empty()) {
        run.verdict = isStuck ? Verdict::Hang : Verdict::Crash;
        run.note = isStuck ? "stuck without an error, and game time stands still" : "failed without an error";
    } else if (!isNamed || hasStrayException) {
        run.verdict = Verdict::Unclear;
        run.note = isNamed ? "an exception that does not name the file" : "no error names the file";
        if (isNamed) {
            for (const std::string& error : errors) {
                if (!NamesFile(error, run.file) && error.find("Exception") != std::string::npos)
                    run.firstError = error.substr(0, 300);
            }
        }
    } else if (isStuck && !hasStopped && stuckAfter <= 0) {
        run.verdict = Verdict::Hang;
        run.note = "a clear error, then game time stands still";
    } else {
        run.verdict = Verdict::Clean;
        run.note = hasStopped ? "a clear error, then the game stopped"
                   : isStuck  ? "a clear error, then plays on, but the level is not won"
                              : "a clear error";
    }
}

std::string ReproCommand(const Run& run) {
    return fmt::format("content_sweep --only {} --mutation {}", run.file, MutationName(run.mutation));
}

// Queues one run for each pair of file and mutation, keeps up to `options.jobs` of them going by
// polling, and tallies the verdicts. Clean runs are deleted as they end; the others keep their
// folder and log.
int Sweep(const Options& options) {
    const fs::path programs = ProgramFolder();
    const fs::path playtest = programs / "playtest", synth = programs / "synth";
    fs::create_directories(options.scratch);
    const auto start = Clock::now();
    const std::map<std::string, int> readers = LearnReaders(options, playtest);

    std::vector<Mutation> mutations;
    for (const std::string& name : options.mutations) {
        if (const auto mutation = MutationNamed(name))
            mutations.push_back(*mutation);
        else
            throw std::runtime_error("no mutation is named " + name);
    }
    if (mutations.empty()) mutations.assign(std::begin(kMutations), std::end(kMutations));

    std::deque<Run> queue;
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(options.content)) {
        const std::string file = entry.path().lexically_relative(options.content).generic_string();
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        if (!options.only.empty() && std::ranges::none_of(options.only, [&](const std::string& part) {
                return file.find(part) != std::string::npos;
            }))
            continue;
        files.insert(file);
    }
    int unread = 0;
    for (const std::string& file : files) {
        const auto reader = readers.find(file);
        unread += reader == readers.end();
        for (const Mutation mutation : mutations)
            queue.push_back({file, mutation, reader == readers.end() ? 0 : reader->second});
    }
    fmt::print("{} files ({} never read in the campaign, tried on its first entry), {} runs\n", files.size(), unread,
               queue.size());

    std::vector<Run> done;
    int skipped = 0, serial = 0;
    struct Job {
        Run run;
        fs::path log;
        std::unique_ptr<Child> child;
        bool isSynthesising = false;
    };
    std::vector<Job> running;
    // Replaces the job's child, which gives the game a fresh deadline even after `synth` has used
    // some time.
    const auto startPlay = [&](Job& job) {
        job.child =
            std::make_unique<Child>(std::vector<std::string>{playtest.string(), "--content", job.run.folder.string(),
                                                             "--from", std::to_string(job.run.entry), "--levels", "1"},
                                    job.log, options.timeout);
    };
    while (!queue.empty() || !running.empty()) {
        while (!queue.empty() && static_cast<int>(running.size()) < options.jobs) {
            Job job{std::move(queue.front())};
            queue.pop_front();
            job.run.folder = options.scratch / fmt::format("run{}", serial++);
            // Each run breaks a full copy of its own, so games running side by side do not see one
            // another's damage.
            CopyContent(options.content, job.run.folder / "content");
            job.log = job.run.folder / "log";
            // Playing unchanged content would tell nothing, so the run is dropped without taking
            // up a slot.
            if (!Apply(job.run.mutation, job.run.folder / "content" / job.run.file)) {
                ++skipped;
                fs::remove_all(job.run.folder);
                continue;
            }
            job.run.folder /= "content";
            // A sound goes through `synth` first; the game starts on the same copy once that has
            // succeeded.
            if (job.run.file.ends_with(".sound")) {
                job.isSynthesising = true;
                job.child = std::make_unique<Child>(
                    std::vector<std::string>{synth.string(), (job.run.folder / "sounds").string(),
                                             (job.run.folder / "sounds").string()},
                    job.log, options.timeout);
            } else {
                startPlay(job);
            }
            running.push_back(std::move(job));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (auto job = running.begin(); job != running.end();) {
            if (!job->child->HasEnded()) {
                ++job;
                continue;
            }
            // The first stage is over, and the job stays in its slot for the second. If `synth`
            // failed, the job falls through and is judged by that failure, without a game.
            if (job->isSynthesising && job->child->status == 0) {
                job->isSynthesising = false;
                startPlay(*job);
                ++job;
                continue;
            }
            // Has to come before the folder is deleted, as the log lies within it.
            Classify(job->run, *job->child, job->log);
            // `job->run` is moved from here on, so the lines below use `run`; the reference holds
            // until `done` next grows.
            const Run& run = done.emplace_back(std::move(job->run));
            if (run.verdict == Verdict::Clean) {
                fs::remove_all(run.folder.parent_path());
            } else {
                fmt::print("{:8} {} {} (entry {}): {}: {}\n    {} in {}\n",
                           kVerdictNames[static_cast<int>(run.verdict)], run.file, MutationName(run.mutation),
                           run.entry, run.note, run.firstError, ReproCommand(run), run.folder.parent_path().string());
            }
            std::fflush(stdout);
            job = running.erase(job);
        }
    }

    int counts[std::size(kVerdictNames)] = {};
    std::map<std::string, int> notes;
    for (const Run& run : done) {
        ++counts[static_cast<int>(run.verdict)];
        ++notes[fmt::format("{}: {}", kVerdictNames[static_cast<int>(run.verdict)], run.note)];
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    fmt::print(
        "\n{} runs in {} s ({} mutations changed nothing): {} clean, {} crash, {} hang, {} unclear, {} unwinnable\n",
        done.size(), seconds, skipped, counts[0], counts[1], counts[2], counts[3], counts[4]);
    for (const auto& [note, count] : notes) fmt::print("  {:5} {}\n", count, note);
    if (done.size() > static_cast<size_t>(counts[0])) {
        fmt::print("The broken copies of those that are not clean, with their output, stay in {}\n",
                   options.scratch.string());
    }
    // Unwinnable runs are reported but do not fail the sweep.
    return counts[1] + counts[2] + counts[3] == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace content_sweep

int main(int argc, char** argv) {
    content_sweep::Options options;
    CLI::App cli(
        "Breaks each content file in turn (cut to half its length, removed, its numbers made 0 or negative) "
        "and plays the first level that reads it on each broken copy of the content. Each run is clean "
        "(played on, or stopped after an error that names the file), a crash, a hang, or unclear (an error "
        "that does not name the file).",
        "content_sweep");
    cli.add_option("--content", options.content, "The content folder (default: the shipped one)")->option_text("DIR");
    cli.add_option("--scratch", options.scratch, "Where the broken copies go (default: a temporary folder)")
        ->option_text("DIR");
    cli.add_option("--only", options.only, "Break only the files whose path contains this")->option_text("TEXT");
    cli.add_option("--mutation", options.mutations, "cut, removed, zero or negative (default: all)")
        ->option_text("NAME");
    // At least 1: with 0 no job would start, and the loop in `Sweep` would wait on a full queue
    // for ever.
    cli.add_option("--jobs", options.jobs, "Games at once (default: 6)")->check(CLI::Range(1, 64))->option_text("N");
    cli.add_option("--timeout", options.timeout, "Real seconds before a run is a hang (default: 30)")
        ->option_text("SECONDS");
    try {
        cli.parse(argc, argv);
        return content_sweep::Sweep(options);
    } catch (const CLI::Error& error) {
        // `--help` arrives here too; `exit` prints what is due and returns the code. This handler
        // must stand before the next, since `CLI::Error` is itself a `std::exception`.
        return cli.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "content_sweep: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
