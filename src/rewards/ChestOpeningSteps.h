#pragma once
// Steps both chests share: the opening sound, and granting a reward the screen could not
// show because it was closed during the opening.
namespace qm {

class AudioSource;
class Engine;

// Disables the chest's opening sound (armed chests are silent).
void silenceChest(AudioSource* s);
// Enables and plays it, when sound effects are on.
void soundChest(AudioSource* s);
// The chest object went away during its opening: pay the stored reward now.
void finishInterruptedOpening(Engine& e, int chest);

}  // namespace qm
