// Never part of the program: the build of this file must fail, because the game
// layer has no Qt on its include path.
#include <QtCore/QString>
