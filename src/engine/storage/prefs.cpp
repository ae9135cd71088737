/*
 * Keeps every preference in a map in memory and writes to the database only on a flush. A set or a
 * delete changes the map and marks its key, and a flush hands the marked keys to the database and
 * then runs the calls that wait for it. Reads see a change at once, saved or not. While a batch is
 * open, a flush does nothing, and the end of the last batch makes up for it.
 */
#include "engine/storage/prefs.h"

#include <deque>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_database.h"

namespace engine {
namespace {

constexpr const char* kFileName = "preferences.db";

/// The values live in memory; the database only remembers them for the next run.
struct Store {
    Store() {
        // Without a data folder the database is not opened, and the store starts empty.
        if (!DataFolder::Path().empty()) values = database.Open(DataFolder::Path() / kFileName);
    }

    PreferenceDatabase database;
    PreferenceDatabase::Values values;
    // Deleted keys belong here too: one that is marked but absent from `values` is what makes
    // `Save` delete it.
    std::set<std::string> unsavedKeys;
    int openBatches = 0;
    std::deque<std::function<void()>> waiting;  ///< For `WhenFlushed`, oldest first.
    bool isCallingBack = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
    const auto& values = PerRuntime<Store>().values;
    const auto entry = values.find(key);
    // There is no conversion between types: a key set to the int 3 gives the fallback when read as
    // a float.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, PreferenceDatabase::Value value) {
    Store& store = PerRuntime<Store>();
    // `emplace` points to the marked key whether it is new or was marked before, so repeated sets
    // are saved once, with the last value.
    store.values[*store.unsavedKeys.emplace(key).first] = std::move(value);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool Prefs::HasKey(std::string_view key) {
    return PerRuntime<Store>().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = PerRuntime<Store>();
    store.values.erase(*store.unsavedKeys.emplace(key).first);
}

void Prefs::Flush() {
    Store& store = PerRuntime<Store>();
    if (store.openBatches > 0) return;
    // After a failed save the keys stay marked, so the next flush tries them again together with
    // any newer ones.
    if (!store.unsavedKeys.empty() && store.database.Save(store.values, store.unsavedKeys)) store.unsavedKeys.clear();
    // A call that flushes again, or asks for another call, leaves the order to this loop.
    if (std::exchange(store.isCallingBack, true)) return;
    while (!store.waiting.empty()) {
        // Leaves the queue before it runs. Calls that it adds go behind those already waiting, and
        // this same loop reaches them.
        const std::function<void()> then = std::move(store.waiting.front());
        store.waiting.pop_front();
        Guarded("a call after a flush", then);
    }
    store.isCallingBack = false;
}

void Prefs::WhenFlushed(std::function<void()> then) {
    PerRuntime<Store>().waiting.push_back(std::move(then));
    Flush();
}

Prefs::Batch::Batch() {
    ++PerRuntime<Store>().openBatches;
}

Prefs::Batch::~Batch() {
    --PerRuntime<Store>().openBatches;
    // With two nested batches, the inner end lowers the count from 2 to 1 and this returns early;
    // the outer end reaches 0 and saves.
    Flush();
}

}  // namespace engine
