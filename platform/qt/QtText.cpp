/*
 * Converts between GBK and QString by way of UTF-8, and prepares text for the Qt places that would
 * interpret it.
 */
#include "QtText_p.h"

#include "platform/text/Gbk.h"

namespace platform::qt {

QString toQString(std::string_view gbk) {
    std::string utf8 = text::gbkToUtf8(gbk);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return text::utf8ToGbk(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString toLiteralRichText(std::string_view gbk) {
    if (gbk.empty()) return {};
    // Escaped after decoding, so "<b>" shows as typed; the pre style keeps runs of spaces and line
    // breaks.
    return QStringLiteral("<p style='white-space:pre'>") + toQString(gbk).toHtmlEscaped() +
           QStringLiteral("</p>");
}

QString toWindowTitle(std::string_view gbk) {
    // Qt shows a doubled mark as one.
    return toQString(gbk).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace platform::qt
