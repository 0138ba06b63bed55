/*
 * Keeps the whole save in memory and writes changes through to its file. Opening takes the folder
 * lock, recovers usable contents and only then opens the file for writing. Reads are answered from
 * memory. Changes pass through Put, which notes the rows whose text is new, and Flush, which
 * writes the noted rows in one transaction and keeps them if that fails.
 */
#include "engine/storage/save_store.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/math.h"
#include "engine/platform/log.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/save_file.h"

using nlohmann::json;

namespace {

json ValueIn(const SaveFile::Table& table, const std::string& key) {
    const auto row = table.find(key);
    // A missing row gives null, and text that does not parse gives a discarded value instead of an
    // exception.
    return row == table.end() ? json() : json::parse(row->second, nullptr, false);
}

int IntOr(const json& value, int fallback) {
    // A stored 2.0 parses as a floating-point number and so gives the fallback, as do null and a
    // discarded value.
    if (!value.is_number_integer()) return fallback;
    const double number = value.get<double>();
    return ToInt(number) == number ? ToInt(number) : fallback;
}

// Empty if there is no such file, or it was damaged and has been set aside.
std::optional<SaveFile::Contents> ReadOrSetAside(const std::string& path, const SaveStore::Check& isUsable) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    // Only Damaged is caught. A file that is merely locked throws on to the caller and stays where
    // it is.
    try {
        const SaveFile::Contents contents = SaveFile::Read(path);
        // Preferences are not checked: one that does not parse gives its fallback when read and
        // does not cost the player the save.
        for (const auto& [key, text] : contents.store) {
            const json value = ValueIn(contents.store, key);
            // The discarded test comes first, so `isUsable` is given only values that parsed.
            if (value.is_discarded() || (isUsable && !isUsable(key, value))) {
                throw SaveFile::Damaged("\"" + key + "\" makes no sense");
            }
        }
        return contents;
    } catch (const SaveFile::Damaged& damage) {
        Log::Warning("{} cannot be read ({}) and was set aside as {}", path, damage.what(),
                     SaveFile::SetAside(path));
        return std::nullopt;
    }
}

// Leaves a readable save at `path`, and returns what it holds.
SaveFile::Contents Recover(const std::string& path, const std::string& copyPath,
                           const SaveStore::Check& isUsable) {
    if (const auto saved = ReadOrSetAside(path, isUsable)) return *saved;

    const auto copy = ReadOrSetAside(copyPath, isUsable);
    if (copy) Log::Warning("Going on from the last good copy, {}", copyPath);
    const SaveFile::Contents contents = copy.value_or(SaveFile::Contents{});
    // Also done when there was no copy, with empty contents, because SaveFile opens only a file
    // that exists.
    SaveFile::Replace(path, contents);
    return contents;
}

} // namespace

struct SaveStore::State {
    // The try covers the initialisers too, where recovery and opening can throw. Its handler may
    // use `folder` but no member, as those are gone by then.
    State(const std::string& folder, const Check& isUsable) try
        : lock(folder),
          path(folder + "/save.db"),
          copyPath(folder + "/save.good.db"),
          contents(Recover(path, copyPath, isUsable)),
          file(path) {
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format("The save in {} cannot be opened: {}", folder, error.what()));
    }

    void Put(SaveFile::Table SaveFile::Contents::*table, const std::string& key, const json& value) {
        // Invalid UTF-8 is replaced, where the default handler would throw.
        const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
        std::string& known = (contents.*table)[key];
        // Saving 5 twice notes the row once. If 5 is still unwritten when 6 arrives, 6 takes its
        // place, so a retry writes the latest value.
        if (known != text) known = (unwritten.*table)[key] = text;
    }

    void Flush() {
        if (unwritten.store.empty() && unwritten.preferences.empty()) return;
        try {
            file.Write(unwritten);
            // Reached only after the commit. When Write throws, the rows stay for the next Flush.
            unwritten = {};
            failing = false;
        } catch (const SQLite::Exception& error) {
            // Once for a run of failures: on a full disk there are several a second.
            if (!failing) Log::Error("The game could not be saved to {}: {}", path, error.what());
            failing = true;
        }
    }

    // The order of these members matters: the lock is held before any save is read, and `contents`
    // is recovered, which leaves a file at `path`, before `file` opens it. Destruction runs the
    // other way, so the lock goes last.
    FolderLock lock;
    std::string path, copyPath;
    // Everything, as reads see it, and the rows of it that the file does not have yet.
    SaveFile::Contents contents, unwritten;
    SaveFile file;
    bool failing = false;
};

SaveStore::SaveStore(const std::string& folder, Check isUsable)
    : state(std::make_unique<State>(folder, isUsable)) {}

SaveStore::~SaveStore() {
    // One last try for rows that an earlier failure left unwritten.
    state->Flush();
}

bool SaveStore::Has(const std::string& key) {
    return Current().state->contents.store.contains(key);
}

json SaveStore::Load(const std::string& key) {
    return ValueIn(Current().state->contents.store, key);
}

int SaveStore::LoadInt(const std::string& key, int fallback) {
    return IntOr(Load(key), fallback);
}

bool SaveStore::LoadBool(const std::string& key, bool fallback) {
    const json value = Load(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

void SaveStore::Save(const Values& values) {
    State& state = *Current().state;
    // All are noted before the single Flush, so they share a transaction with any rows left from
    // before.
    for (const auto& [key, value] : values) state.Put(&SaveFile::Contents::store, key, value);
    state.Flush();
}

void SaveStore::KeepGoodCopy() {
    const State& state = *Current().state;
    // SQLite::Exception and filesystem_error both derive from runtime_error, so either failure is
    // logged and play goes on.
    try {
        // Written from memory, so the copy includes rows that the main file does not have yet.
        SaveFile::Replace(state.copyPath, state.contents);
    } catch (const std::runtime_error& error) {
        Log::Error("A copy of the save could not be written to {}: {}", state.copyPath, error.what());
    }
}

int SaveStore::Preference(const std::string& key, int fallback) {
    return IntOr(ValueIn(Current().state->contents.preferences, key), fallback);
}

void SaveStore::SetPreference(const std::string& key, int value) {
    State& state = *Current().state;
    state.Put(&SaveFile::Contents::preferences, key, value);
    state.Flush();
}
