// cp932_path.cpp: the one wording of the refusal of a path CP932 cannot carry, for the pickers and the typed paths alike.
#include "common/cp932_path.h"

namespace tarvelo {

Message UncarriedPathMessage(PathKind kind, const QString& path)
{
    const QString what = kind == PathKind::Folder ? QStringLiteral("フォルダー") : QStringLiteral("ファイル");
    return {QStringLiteral("この%1の名前には扱えない文字が含まれています。別の%1を選んでください。\n\n%2").arg(what, path),
            kAppTitle, MessageIcon::Warning};
}

} // namespace tarvelo
