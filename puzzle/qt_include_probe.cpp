// Never part of the program: the build of this file must fail, because the puzzle
// core has no Qt on its include path.
#include <QtCore/QString>
