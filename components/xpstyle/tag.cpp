/*
 * Stores an integer per object in its dynamic property "Tag". A null object or an absent property
 * reads as 0, and setting a tag on null does nothing.
 */
#include "components/xpstyle/tag.h"

#include <QObject>
#include <QVariant>

namespace vyr {

namespace {
constexpr char TagProperty[] = "Tag";
}

qint32 Tag(const QObject *object)
{
    if (!object)
        return 0;
    const QVariant v = object->property(TagProperty);
    return v.isValid() ? v.toInt() : 0;
}

void SetTag(QObject *object, qint32 tag)
{
    if (object)
        object->setProperty(TagProperty, tag);
}

} // namespace vyr
