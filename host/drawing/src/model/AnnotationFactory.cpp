/*
 * Registers AnnotationFactory as the view's implementation of the annotation factory interface.
 */
#include "model/AnnotationFactory.h"

namespace host {

KOV_ADD_FACE(KOVIDrwAnnotationFactory, AnnotationFactory);

} // namespace host
