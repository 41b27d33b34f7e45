#include "ProgramLauncher.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace platform::launch {

bool ProcessLauncher::startDetached(const std::filesystem::path& program,
                                    const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& argument : arguments)
        args << QFile::decodeName(QByteArray::fromStdString(argument));
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(program.native())), args);
}

} // namespace platform::launch
