#pragma once

#include <zarn_cloud/zarn_cloud.h>
#include <zarn_widgets/zarn_widgets.h>

/**
    The table of one project list: a heading ("SENT PROJECTS" or "RECEIVED PROJECTS"), column
    titles and one row per project, whose action box asks for a download, an opening in the
    editor or a delete.
*/
class CloudProjectsTableComponent final : public zarn::ViewportChild
{
public:
    /** What a row asks for; also the item ids of the rows' action boxes. */
    enum Action
    {
        download = 1,
        openInEditor = 2,
        remove = 3
    };

    static inline const juce::Colour evenRowColour = zarn::Palette::evenRow;
    static inline const juce::Colour oddRowColour = zarn::Palette::white;
    static constexpr int rowHeight = 50;

    /** One project: icon, artist name, title, date added and the action box. */
    class RowComponent final : public juce::Component
    {
    public:
        RowComponent (const zarn::CloudProjectMetadata& project, juce::Colour background);
        ~RowComponent() override;

        /** Called with the chosen item id; the box then shows no choice again. */
        std::function<void (int)> onAction;

        const zarn::CloudProjectMetadata& getProject() const noexcept { return project; }
        juce::Colour getBackground() const noexcept { return background; }
        juce::ComboBox& getActionBox() noexcept { return actionBox; }

        void paint (juce::Graphics& g) override;
        void resized() override;

    private:
        zarn::CloudProjectMetadata project;
        std::unique_ptr<juce::Drawable> icon;
        juce::ComboBox actionBox;
        juce::Colour background;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RowComponent)
    };

    /** Mode 0 lists sent projects, mode 1 received ones. */
    explicit CloudProjectsTableComponent (int mode);
    ~CloudProjectsTableComponent() override;

    /** Called with a row's project and the action chosen in its box. */
    std::function<void (const zarn::CloudProjectMetadata&, Action)> onAction;

    /** Replaces the rows by one per project, in order, the first on the grey background. */
    void setProjects (const juce::Array<zarn::CloudProjectMetadata>& projects);

    int getNumRows() const noexcept { return (int) rows.size(); }
    RowComponent& getRow (int index) { return *rows[(size_t) index]; }
    const juce::String& getHeading() const noexcept { return heading; }

    int getContentHeight() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::String heading;
    std::vector<std::unique_ptr<RowComponent>> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CloudProjectsTableComponent)
};
