/*
 * Copies a text by adding one built from it to the other object.
 */
#include "engine/widgets/text.h"

#include "engine/scene/object.h"

void Text::CopyTo(Object& copy) const {
    copy.Add<Text>(*this);
}
