#pragma once

#include "zarn_CodeGeneratorTable.h"

/** "RINs": SELECT RINS, CLEAR RINS and the table of the selected files. */
class CodeGenerationFileSelector final : public zarn::ViewportChild
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** SELECT RINS (false), or the chooser for every file of the release (true). */
        virtual void selectFiles (bool wholeRelease) = 0;

        /** CLEAR RINS (true: lay the page out again). */
        virtual void clearFiles (bool layOut) = 0;
    };

    explicit CodeGenerationFileSelector (Listener& listener);

    CodeGeneratorTable& getTable() noexcept { return table; }
    zarn::ColouredButton& getSelectButton() noexcept { return selectButton; }
    zarn::ColouredButton& getClearButton() noexcept { return clearButton; }

    /** Rows times row height plus the header, 160 and the description's wrapped lines. */
    int getContentHeight() override;

    /** The width that shows the description line and the table's texts whole. */
    int getMinimumWidth();

    /** The least width at which the section reads whole with its texts wrapped. */
    int getNarrowestWidth();

    static constexpr const char* description = "All RINs for an Album/EP/Single release must be selected and shown below to generate a GRid";

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    static juce::Font getDescriptionFont();
    int getMargin();
    int getDescriptionExtraHeight();

    Listener& listener;
    zarn::ColouredButton selectButton { "SELECT RINS", zarn::Palette::accentPurple, juce::Colours::white };
    zarn::ColouredButton clearButton { "CLEAR RINS", zarn::Palette::trackGrey, juce::Colours::white };
    CodeGeneratorTable table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CodeGenerationFileSelector)
};
