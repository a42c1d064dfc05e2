#pragma once
// The engine's services wired to the fakes every engine test uses.
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/headless/RecordingAudio.h"

namespace qm {

inline EngineServices fakeServices(MemoryLog& l, SimulatedClock& c, FakeDevice& d,
                                   RecordingAudio& a) {
    EngineServices s;
    s.clock = &c;
    s.log = &l;
    s.device = &d;
    s.audio = &a;
    return s;
}

}  // namespace qm
