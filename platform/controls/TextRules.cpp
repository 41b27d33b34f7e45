/*
 * Counts text in bytes of its converted form and corrects a widget's text by the rules set for it.
 * Both position functions measure through toWindowsText, so a line feed counts as two bytes in
 * either direction. enforceRules cuts, checks the length and folds, in that order.
 */
#include "TextRules_p.h"

#include "TextSync_p.h"

#include <QRegularExpression>

namespace platform::controls {

namespace {

int byteWidth(const QString& character) {
    return static_cast<int>(toWindowsText(character).size());
}

// The characters of the text, a surrogate pair as one.
template <class Visit> void forEachCharacter(const QString& text, Visit visit) {
    for (int i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!visit(i, text.mid(i, length))) return;
        i += length;
    }
}

QString folded(const QString& text, CharCase charCase) {
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() >= 0x80) continue;
        if (charCase == CharCase::Upper && c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
        if (charCase == CharCase::Lower && c >= 'A' && c <= 'Z') c = QChar(c.unicode() - 'A' + 'a');
    }
    return result;
}

} // namespace

int byteOffsetOf(const QString& text, int index) {
    return static_cast<int>(toWindowsText(text.left(index)).size());
}

int indexOfByteOffset(const QString& text, int offset) {
    int bytes = 0;
    int found = static_cast<int>(text.size());
    forEachCharacter(text, [&](int index, const QString& character) {
        // With a one-byte and a two-byte character, offset 2 falls inside the second: bytes goes
        // 0, 1, 3 and the result is 2, the end of the text.
        if (bytes >= offset) {
            found = index;
            return false;
        }
        bytes += byteWidth(character);
        return true;
    });
    return found;
}

std::optional<QString> enforceRules(const QString& before, const QString& now, const TextRules& rules,
                                    bool byOperator) {
    QString result = now;
    if (rules.singleLine) {
        const qsizetype lineBreak = result.indexOf(QRegularExpression(QStringLiteral("[\\r\\n\\x{2029}]")));
        if (lineBreak >= 0) result.truncate(lineBreak);
    }
    // Only growth is refused, so text already beyond the limit can still be shortened. The cut
    // came first, so lines dropped from a paste don't count.
    if (byOperator && rules.maxLength > 0 && result.size() > before.size() &&
        byteOffsetOf(result, static_cast<int>(result.size())) > rules.maxLength)
        return before;
    if (rules.charCase != CharCase::Normal) result = folded(result, rules.charCase);
    if (result == now) return std::nullopt;
    return result;
}

} // namespace platform::controls
