#pragma once

// The text of a Qt document as the controls hand it out (GBK, CR LF line
// breaks), kept up to date from each change the document reports, so that
// an edit costs what it changed and not the whole text.

#include <QString>

#include <string>
#include <vector>

class QTextDocument;

namespace platform::controls {

class DocumentMirror {
public:
    const std::string& text() const { return text_; }
    // Converts the whole document again.
    void reset(const QTextDocument& document);
    // After the document changed `added` characters from `position` on
    // (QTextDocument::contentsChange): converts again only the blocks touched.
    void changed(const QTextDocument& document, int position, int added);

private:
    std::size_t startOfBlock(int block) const;

    std::string text_;
    // GBK bytes of each block, without its line break.
    std::vector<std::size_t> blockBytes_;
};

// A block's text as the document's plain text has it, in GBK with CR LF.
std::string windowsTextOfBlock(const QString& blockText);

} // namespace platform::controls
