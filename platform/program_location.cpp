/*
 * Gives the program's folder in the bytes that file names use.
 */
#include "program_location.h"

#include <QCoreApplication>
#include <QFile>

namespace platform {

std::string programFolder()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace platform
