/*
 * Keeps a Qt document's text as one byte string, beside a list of each block's byte length.
 * reset() builds both from the whole document; changed() uses the lengths to find the bytes of the
 * touched blocks and splices in new ones, or falls back to reset() when the block numbers do not
 * fit. Text and lengths must change together, since offsets are summed from the lengths.
 */
#include "DocumentMirror_p.h"

#include "TextSync_p.h"

#include <QTextBlock>
#include <QTextDocument>

#include <numeric>

namespace platform::controls {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

} // namespace

std::string windowsTextOfBlock(const QString& blockText) {
    QString plain = blockText;
    // What QTextDocument::toPlainText makes of them.
    plain.replace(QChar::LineSeparator, '\n');
    plain.replace(QChar::Nbsp, ' ');
    return toWindowsText(plain);
}

void DocumentMirror::reset(const QTextDocument& document) {
    text_.clear();
    blockBytes_.clear();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const std::string bytes = windowsTextOfBlock(block.text());
        // Asks the list, not the text: after an empty first block the text is still empty, yet the
        // break is due.
        if (!blockBytes_.empty()) text_ += kLineBreak;
        text_ += bytes;
        blockBytes_.push_back(bytes.size());
    }
}

// With lengths 3, 0 and 4, block 2 starts at 3 + 0 + 2 * 2 = 7.
std::size_t DocumentMirror::startOfBlock(int block) const {
    return std::accumulate(blockBytes_.begin(), blockBytes_.begin() + block, std::size_t{0}) +
           kLineBreak.size() * static_cast<std::size_t>(block);
}

void DocumentMirror::changed(const QTextDocument& document, int position, int added) {
    const QTextBlock last = document.lastBlock();
    QTextBlock first = document.findBlock(position);
    QTextBlock end = document.findBlock(position + added);
    // A position past the text finds no block; the last one stands for it.
    if (!first.isValid()) first = last;
    if (!end.isValid()) end = last;
    const int firstNumber = first.blockNumber();
    const int endNumber = end.blockNumber();
    // Blocks before the first and after the end are the ones there were.
    const int oldCount = static_cast<int>(blockBytes_.size());
    // Counted from the end, which the change leaves alone: with 5 blocks before, 6 now and the
    // change ending in block 3, the old range ends at 5 - (6 - 3) = 2.
    const int oldEnd = oldCount - (document.blockCount() - endNumber);
    if (oldCount == 0 || firstNumber > endNumber || oldEnd < firstNumber || oldEnd >= oldCount)
        return reset(document);

    std::string replacement;
    std::vector<std::size_t> sizes;
    for (QTextBlock block = first;; block = block.next()) {
        const std::string bytes = windowsTextOfBlock(block.text());
        if (!sizes.empty()) replacement += kLineBreak;
        replacement += bytes;
        sizes.push_back(bytes.size());
        if (block == end) break;
    }
    // Summed from the old lengths, so it has to come before the list is updated.
    const std::size_t start = startOfBlock(firstNumber);
    // The old blocks firstNumber..oldEnd with the line breaks between them.
    const auto from = blockBytes_.begin() + firstNumber;
    const auto to = blockBytes_.begin() + oldEnd + 1;
    const std::size_t oldLength = std::accumulate(from, to, std::size_t{0}) +
                                  kLineBreak.size() * static_cast<std::size_t>(oldEnd - firstNumber);
    text_.replace(start, oldLength, replacement);
    blockBytes_.insert(blockBytes_.erase(from, to), sizes.begin(), sizes.end());
}

} // namespace platform::controls
