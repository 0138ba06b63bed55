/*
 * Copies an image by adding one built from it to the other object.
 */
#include "engine/widgets/image.h"

#include "engine/scene/object.h"

void Image::CopyTo(Object& copy) const {
    copy.Add<Image>(*this);
}
