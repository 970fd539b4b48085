// Feeds arbitrary face streams to the hidden-line view: the points are the eight corners of a
// box, the stream's ints and the view direction come from the input. A stream the view rejects
// appends nothing; any view leaves the lines given before it in front.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <vector>

#include "IQURLDirector.h"
#include "KAVOShell.h"
#include "realbody/CRLHiddenLine.h"

using KAVO::GeometryBodyResource::CRLHiddenLine;
using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > 4096) {
        return 0;
    }
    IHiddenLineOper* oper = GetIRLDirector()->GetHiddenLineOper();
    std::vector<CKAVOPosition> corners;
    for (int i = 0; i < 8; ++i) {
        corners.emplace_back(i & 1 ? 2.0 : 0.0, i & 2 ? 2.0 : 0.0, i & 4 ? 2.0 : 0.0);
    }
    // The eye from the first three bytes, around the box.
    const CKAVOPosition eye(data[0] - 128.0, data[1] - 128.0, data[2] - 128.0);
    std::vector<int> stream((size - 3) / sizeof(int));
    if (!stream.empty()) {
        std::memcpy(stream.data(), data + 3, stream.size() * sizeof(int));
    }
    // Small values make faces; keep most ints small so that streams are often well formed.
    for (int& v : stream) {
        if (v != INT_MIN && v > -64 && v < 64) {
            continue;
        }
        if (v != INT_MIN && (v & 0xff) != 0xff) {
            v = static_cast<int>(static_cast<unsigned>(v) % 12u);
        }
    }
    CKAVOShell shell;
    shell.SetPts(corners);
    shell.SetFaceIndex(stream);

    std::vector<CRLHiddenLine::Batch> batches;
    const bool accepted = CRLHiddenLine::SplitFacesIntoBatches(shell, batches);
    std::list<CKAVOLineSegment> lines;
    lines.emplace_back(CKAVOPosition(-1, -1, 0), CKAVOPosition(-2, -2, 0));
    oper->ComputeHiddenLines(shell, eye, CKAVOPosition(1, 1, 1), lines);
    if (lines.front().GetBeginPoint().GetX() != -1.0) {
        std::abort();
    }
    if (!accepted && lines.size() != 1) {
        std::abort();
    }
    return 0;
}
