/*
 * Stores in each text block how many lines its layout has, which Qt's line numbers are summed
 * from. changed() only notes the range of blocks touched, and update() later counts that range, or
 * all blocks after a new width or font.
 */
#include "LineNumbering_p.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace platform::controls {

namespace {

int numberAt(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    return block.isValid() ? block.blockNumber() : document.blockCount() - 1;
}

void count(QTextBlock block) {
    // A block with no lines laid out still counts as one.
    block.setLineCount(std::max(block.layout()->lineCount(), 1));
}

} // namespace

void LineNumbering::changed(const QTextDocument& document, int position, int added) {
    const int first = numberAt(document, position);
    const int end = numberAt(document, position + added);
    // With 10 blocks before and 12 now the shift is 2, so a waiting range 4..8 with a change at
    // block 5 grows to 4..10.
    const int shift = document.blockCount() - blockCount_;
    blockCount_ = document.blockCount();
    // from_ above to_ means that nothing is waiting.
    if (from_ > to_) {
        from_ = first;
        to_ = end;
        return;
    }
    // Blocks counted again later move with what came or went before them.
    if (to_ >= first) to_ = std::max(to_ + shift, first);
    from_ = std::min(from_, first);
    to_ = std::max(to_, end);
}

void LineNumbering::update(QTextDocument& document) {
    // Asking for the size makes Qt finish the layout; before that the line counts may be old.
    document.documentLayout()->documentSize();
    // Either change can break lines anew in any block, so the noted range is not enough.
    if (document.textWidth() != width_ || document.defaultFont() != font_) {
        width_ = document.textWidth();
        font_ = document.defaultFont();
        all_ = true;
    }
    if (all_) {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            count(block);
    } else if (from_ <= to_) {
        QTextBlock block = document.findBlockByNumber(from_);
        for (int n = from_; n <= to_ && block.isValid(); ++n, block = block.next())
            count(block);
    }
    all_ = false;
    from_ = 0;
    to_ = -1;
    blockCount_ = document.blockCount();
}

} // namespace platform::controls
