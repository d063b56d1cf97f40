#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Settings and progress by key. Values live in memory, and a background thread saves them.
/// Any thread may read, write and flush; only one may open and close.
class Store {
public:
    Store();
    ~Store();

    /// Closes, then loads the file at `path`, creating it if need be. A damaged file is set aside.
    /// Returns false, after a warning, if nothing can be saved there; the store still works.
    bool open(const std::string& path);
    /// Saves everything, waits for the disk, and leaves an empty store that has no file.
    void close();

    /// An absent key reads as false, 0 or "". Bools, ints and floats convert to each other;
    /// texts and numbers do not.
    bool readBool(std::string_view key) const;
    int readInt(std::string_view key) const;
    float readFloat(std::string_view key) const;
    std::string readString(std::string_view key) const;
    bool contains(std::string_view key) const;

    void writeBool(std::string_view key, bool value);
    void writeInt(std::string_view key, int value);
    void writeFloat(std::string_view key, float value);
    void writeString(std::string_view key, std::string_view value);
    void erase(std::string_view key);

    /// Has the writes so far saved, all or none of them. Never waits for the disk.
    void flush();
    /// Flushes and waits for the disk: for the moment when the app is hidden and may be killed.
    void flushAndWait();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The game's store. It is saved when the process exits.
Store& store();

}  // namespace engine
