#pragma once
// The toolkit's `Tag`: a free integer every control carries for its form's own use.
// On Qt it is the dynamic property "Tag" (absent = 0).
#include <QtGlobal>

class QObject;

namespace vyr {

qint32 Tag(const QObject *object);
void SetTag(QObject *object, qint32 tag);

} // namespace vyr
