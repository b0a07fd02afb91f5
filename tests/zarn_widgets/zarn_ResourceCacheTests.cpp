/*
 * Eight threads ask for the same key at once; the maker must run a single time and hand every
 * thread the same image, even though it looks up a typeface in the middle of its own work.
 */
#include "zarn_WidgetTestSupport.h"

#include <atomic>
#include <thread>

namespace zarn::test
{
TEST (ResourceCache, EachKeyIsMadeOnceWhileHeldAndLookUpsMayNest)
{
    const ResourceCache::Holder held;
    std::atomic<int> made { 0 };

    const auto make = [&] {
        ++made;
        // A picture drawn with a cached typeface looks that up while it is being made.
        const auto font = Fonts::getMontserratRegular();
        juce::Image image (juce::Image::ARGB, 8, 8, true);
        juce::Graphics (image).setFont (font);
        return image;
    };

    std::vector<std::thread> threads;
    std::vector<juce::Image> images (8);

    // The vector already has its full size and each thread writes its own element; i is copied
    // because the loop moves on.
    for (size_t i = 0; i < images.size(); ++i)
        threads.emplace_back ([&, i] { images[i] = ResourceCache::get ("test.cache.picture", make); });

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (made.load(), 1);

    for (const auto& image : images)
        EXPECT_EQ (image, images.front()) << "one picture, shared";

    EXPECT_EQ (Fonts::getMontserratRegular().getTypefacePtr(), Fonts::getMontserratRegular().getTypefacePtr());
}
} // namespace zarn::test
