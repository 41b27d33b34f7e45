#pragma once

// The quick phrases of the local database, grouped (tables phrase and
// phraseGroup), and their plain-text files. Texts are GBK, in the database
// and in the files alike. Every operation but UpgradeTables throws DbError
// when it fails, std::system_error when a file cannot be read or written.

#include "platform/db/Database.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace client {

struct PhraseGroup {
    std::int64_t id = 0;
    std::string name; // trimmed
};

struct Phrase {
    std::int64_t id = 0;
    std::string content;
};

class PhraseBook {
public:
    explicit PhraseBook(platform::db::Database* db) : db_(db) {}

    // Adds the group table and the group column where an older database
    // lacks them; never fails.
    void UpgradeTables() noexcept;

    // In the order they were added.
    std::vector<PhraseGroup> Groups() const;
    // The phrases of one group; a group of 0 or less: all of them.
    std::vector<Phrase> Phrases(std::int64_t group) const;

    // False, adding nothing, when a group of that name (any letter case) exists.
    bool AddGroup(std::string_view name);
    void AddPhrase(std::string_view uid, std::string_view content, std::int64_t group);
    void DeletePhrase(std::int64_t id);

    // Every phrase, one a line (CR LF), replacing the file whole.
    void Export(const std::filesystem::path& file) const;
    // Every line of the file, empty ones too, as a phrase of group 0; all of
    // them or none. Returns how many. A UTF-8 file (with or without a
    // byte-order mark) is read as UTF-8, any other as GBK.
    int Import(const std::filesystem::path& file, std::string_view uid);

private:
    platform::db::Database* db_;
};

} // namespace client
