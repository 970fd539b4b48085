// Body functions: hosts that handle kernel bodies (BODY*, the kernel headers installed with the
// library) directly turn them into mesh shells and solid handles, and solid handles back into
// kernel bodies. None of them deletes what it is given.
#ifndef KAVO_BODY_FUNCTION_H
#define KAVO_BODY_FUNCTION_H

#include "IRealBody.h"
#include "KAVOExport.h"
#include "KAVOMeshSolidModel.h"
#include "kernel/SPAposition.h"

class BODY;

namespace KAVO {
namespace ALGORITHM {

// Facets the body (normal tolerance 40 degrees) into a new shell of the model: every face with
// its own nodes, multiplied by the transform of the body the entity belongs to. The facets stay
// on the body. False for a null body or model, and when the body cannot be faceted (the model
// then gets no shell).
KAVO_API bool TransformAcisBodyToBrepSolid(BODY* body,
                                           GeometryModelResource::CKAVOMeshSolidModel* model);
// Moves the body by the vector and checks it (the kernel's check report goes to the standard
// output). The same body when the move and the check succeed (a zero vector returns it
// untouched); null when the move is refused or the moved body fails the check, and the body is
// then where it was. Null for a null body.
KAVO_API BODY* TransferBody(BODY* body, SPAvector& vector);
// A kernel copy of the handle's body, owned by the caller; null for a null handle, a handle the
// library did not make, or a failed copy.
KAVO_API BODY* CreateBodyByRealBody(const IRealBody* handle);
// A new handle owning a kernel copy of the body; null for a null body or a failed copy. The body
// stays the caller's and is not changed.
KAVO_API IRealBody* CreateRealBodyByBody(BODY* body);

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
