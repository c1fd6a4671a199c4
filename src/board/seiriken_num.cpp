// seiriken_num.cpp: the twelve numbering styles of the ticket-number labels.
#include "board/seiriken_num.h"

namespace tarvelo::board {
namespace {

// The word that marks label 1 for passengers without a ticket, by style; styles 10 and 11 leave
// it plain, and so does any style past the list.
QString wordOfStyle(int style)
{
    switch (style) {
    case 2: case 3: return QStringLiteral("な し");
    case 4: case 5: return QStringLiteral("無 券");
    case 6: case 7: return QStringLiteral("券なし");
    case 8: case 9: return QStringLiteral("券無し");
    default: return QString();
    }
}

// Number text of a label: decimal, "00" form when padded, in full-width digits (１２, ０７).
QString numberText(int n, bool pad)
{
    QString text = pad ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n);
    for (QChar& ch : text)
        ch = QChar(ch.unicode() - u'0' + u'０');
    return text;
}

} // namespace

SeirikenNumbering SeirikenTexts(int style, bool pad)
{
    SeirikenNumbering result;
    if (style >= 2) {
        result.label1Size = 10;
        result.texts[1] = wordOfStyle(style);
    }
    if (style < 0 || style > 11)
        return result;
    // Styles 0 and 1 number every label; the others keep label 1 for their word.
    const int first = style < 2 ? 1 : 2;
    // Style 1 and the even word styles show k − 1 on label k, the others k.
    const int offset = (style == 1 || (style >= 2 && style % 2 == 0)) ? -1 : 0;
    for (int k = first; k <= 84; ++k)
        result.texts[k] = numberText(k + offset, pad);
    return result;
}

Message SeirikenNumSetError(int code, const QString& description)
{
    const QString crlf = QStringLiteral("\r\n");
    return Message{QStringLiteral("エラーです！") + crlf + crlf + QStringLiteral("コード：") + QString::number(code) + crlf
                       + crlf + QStringLiteral("内容：") + description + crlf + crlf
                       + QStringLiteral("モジュール：IniIO-SeirikenNumSet( )"),
                   QStringLiteral("エラー！"), MessageIcon::Critical, MessageButtons::Ok};
}

} // namespace tarvelo::board
