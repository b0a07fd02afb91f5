// Reads arbitrary bytes as the plug-in's state block, as a host hands it back; a block that gives
// a tree is written and read once more and must give the same tree, as a host saving the
// restored state and restoring it again would see.
#include <zarn_data_structures/zarn_data_structures.h>

#include "Processor/zarn_StateBlock.h"
#include "zarn_FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static zarn::fuzz::SilentLogger logger;
    juce::Logger::setCurrentLogger (&logger);

    auto tree = StateBlock::read (data, (int) size);

    if (! tree.isValid())
        return 0;

    const auto block = StateBlock::write (tree);
    const auto again = StateBlock::read (block.getData(), (int) block.getSize());

    if (! again.isValid() || ! again.isEquivalentTo (tree))
        __builtin_trap();

    return 0;
}
