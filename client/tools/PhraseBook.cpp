/*
 * Keeps quick phrases and their groups in the local database and moves phrases to and from text
 * files. On an older database UpgradeTables has to run before groups are used, since the group
 * queries name the table and column it adds. Import decodes the file and splits it into lines
 * before it opens a transaction, while Export collects its text through Phrases.
 */
#include "PhraseBook.h"

#include "LocalDatabase.h"

#include "client/text/TextCut.h"

#include "platform/files/ReplaceFile.h"
#include "platform/text/Gbk.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace client {

namespace {

constexpr const char* kLineBreak = "\r\n";

std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::system_error(EIO, std::generic_category(), "cannot read " + file.string());
    return text;
}

// A UTF-8 file, the usual text file on Linux, with or without a byte-order
// mark, becomes GBK; any other file is GBK already.
std::string gbkTextOf(const std::string& bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is cut off before the conversion, or it would end up in the first phrase.
    if (bytes.starts_with(kByteOrderMark))
        return platform::text::utf8ToGbk(std::string_view(bytes).substr(kByteOrderMark.size()));
    return platform::text::isUtf8(bytes) ? platform::text::utf8ToGbk(bytes) : bytes;
}

// Lines split at LF, CR LF or CR; a break at the very end ends the last line
// and starts no other.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // A CR takes the LF after it along, so "a\r\nb" gives two lines and not a third, empty one
        // between them.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        // A moved-from string has unspecified content, so it is emptied before the next line
        // gathers in it.
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

} // namespace

void PhraseBook::UpgradeTables() noexcept {
    // Without a database there is nothing to upgrade; the later operations report the missing
    // database themselves.
    if (!db_) return;
    try {
        db_->execute("CREATE TABLE IF NOT EXISTS phraseGroup (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "groupName char(50) COLLATE NOCASE)");
    } catch (const platform::db::DbError&) {
        // A database that cannot take the table lists phrases without groups.
    }
    try {
        // Phrases stored before the column existed get 0, the same group that Import gives its
        // lines.
        db_->execute("ALTER TABLE phrase ADD COLUMN groupId int DEFAULT 0");
    } catch (const platform::db::DbError&) {
        // The column is there already.
    }
}

std::vector<PhraseGroup> PhraseBook::Groups() const {
    std::vector<PhraseGroup> groups;
    for (const auto& row : RequireDatabase(db_).query("select * from phraseGroup order by id asc"))
        groups.push_back({row.integer("id"), Trim(row.text("groupName"))});
    return groups;
}

std::vector<Phrase> PhraseBook::Phrases(std::int64_t group) const {
    auto& db = RequireDatabase(db_);
    // Group 0 marks phrases without a group, but asking for it lists the phrases of every group as
    // well.
    const auto rows = group <= 0 ? db.query("select * from phrase order by id asc")
                                 : db.query("select * from phrase where groupId=? order by id asc", {group});
    std::vector<Phrase> phrases;
    for (const auto& row : rows)
        phrases.push_back({row.integer("id"), row.text("content")});
    return phrases;
}

bool PhraseBook::AddGroup(std::string_view name) {
    auto& db = RequireDatabase(db_);
    platform::db::DbTransaction transaction(db);
    // In a table made by UpgradeTables the column compares without regard to letter case, so "vip"
    // finds "VIP". The return comes before the insert, so nothing has been written.
    if (!db.query("select id from phraseGroup where groupName=?", {name}).empty()) return false;
    db.execute("insert into phraseGroup (groupName) values (?)", {name});
    transaction.commit();
    return true;
}

void PhraseBook::AddPhrase(std::string_view uid, std::string_view content, std::int64_t group) {
    RequireDatabase(db_).execute("insert into phrase (uid, content, groupId) values (?, ?, ?)",
                                 {uid, content, group});
}

void PhraseBook::DeletePhrase(std::int64_t id) {
    RequireDatabase(db_).execute("delete from phrase where id=?", {id});
}

void PhraseBook::Export(const std::filesystem::path& file) const {
    std::string text;
    // The whole text is gathered before the file is touched, so a failing query leaves the old
    // file as it was.
    for (const Phrase& phrase : Phrases(0))
        text += phrase.content + kLineBreak;
    platform::files::replaceFile(file, text);
}

int PhraseBook::Import(const std::filesystem::path& file, std::string_view uid) {
    const std::vector<std::string> lines = linesOf(gbkTextOf(readWhole(file)));
    auto& db = RequireDatabase(db_);
    platform::db::DbTransaction transaction(db);
    for (const std::string& line : lines)
        db.execute("insert into phrase (uid, content, groupId) values (?, ?, 0)", {uid, line});
    // An insert that throws skips this commit, which is what makes the import all or nothing.
    transaction.commit();
    return static_cast<int>(lines.size());
}

} // namespace client
