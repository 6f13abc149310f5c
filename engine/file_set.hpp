#pragma once
// Replaces a set of files in one folder as a whole. Whatever moment a write
// is cut short at (the process killed, the power lost), the next recovery
// leaves either every previous file or every new one, never a mix: the new
// files are written and synced in a staging folder, the staging folder is
// renamed to mark the set complete (the one commit point), and only then
// are the files moved over the old ones. The files keep their own names and
// bytes; nothing else is added to the folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

struct FileSetEntry {
    std::string name;                 ///< file name inside the folder, no separators
    std::vector<std::uint8_t> bytes;
    /// Written in place before the commit point: for files that no reader of
    /// the current set looks at (new names, or left-overs past its end), which
    /// spares them the staging and the move.
    bool inPlace = false;
};

class FileSet {
public:
    /// `tag` names the set's two work folders (".<tag>.staging", ".<tag>.ready").
    FileSet(std::filesystem::path folder, std::string tag);

    /// Writes the whole set; false (and the previous files untouched, unless
    /// the commit point was passed) with `error` set when something failed.
    bool commit(const std::vector<FileSetEntry>& files, std::string& error) const;

    /// Completes a set that passed its commit point, or drops one that did
    /// not. Returns a line for the log when there was something to mend.
    std::string recover() const;

private:
    std::filesystem::path folder_, staging_, ready_;
};

/// Reads a whole file of at most `maxBytes`; false with `error` otherwise.
bool readSmallFile(const std::filesystem::path& path, size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error);

} // namespace eng
