// Loads arbitrary bytes as a RIN file and imports what loads into a new plug-in state, as the
// plug-in's import does; the state must then save as a block that a host restores to the same
// tree, and export to a document again.
#include <zarn_rin/zarn_rin.h>

#include "Bridge/zarn_StateRinBridge.h"
#include "Processor/zarn_StateBlock.h"
#include "Processor/zarn_StateTree.h"
#include "zarn_FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static zarn::fuzz::SilentLogger logger;
    static const auto input = zarn::fuzz::fuzzFile ("zarn-fuzz-import-", ".rin");
    juce::Logger::setCurrentLogger (&logger);

    input.replaceWithData (data, size);
    const auto result = zarn::loadRinFile (input);

    if (! result.loaded)
        return 0;

    auto state = StateTree::createDefault();
    StateRinBridge::importRinToState (result.rin, state);

    const auto block = StateBlock::write (state);
    const auto restored = StateBlock::read (block.getData(), (int) block.getSize());

    if (! restored.isValid())
        __builtin_trap();

    // The restored tree holds every property as text; the same texts as the live one's.
    if (restored.toXmlString() != state.toXmlString())
        __builtin_trap();

    StateRinBridge::exportStateToRin (state);
    return 0;
}
