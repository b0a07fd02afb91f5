/*
 * Draws one project list as a table and turns the choices made in its rows into project actions.
 * setProjects builds a row component for each project; the row keeps its own copy of the metadata
 * and reports the chosen item id, which the table passes on with that project through its own
 * onAction. The table paints the heading and column titles and the rows paint the cells, so both
 * cut their columns from the same widths in the same order to stay aligned.
 */
#include "zarn_CloudProjectsTableComponent.h"

#include "zarn_CloudProjectIcons.h"

namespace
{
constexpr int sideInset = 50;
constexpr int topInset = 25;
constexpr int headingHeight = 30;
constexpr float lineThickness = 1.5f;
constexpr int titlesGap = 15;
constexpr int titlesHeight = 20;
// Equals iconColumnWidth: a row's text starts after its icon column, so the titles above must
// start as far in.
constexpr int titlesIndent = 100;
constexpr int rowsTop = 75;
constexpr int columnWidth = 150;
constexpr int iconColumnWidth = 100;
constexpr int iconSize = 45;
constexpr int textInset = 20;
constexpr int actionInset = 10;

} // namespace

//==============================================================================
CloudProjectsTableComponent::RowComponent::RowComponent (const zarn::CloudProjectMetadata& rowProject, juce::Colour rowBackground)
    : project (rowProject), icon (CloudProjectIcons::createRecordingIcon()), background (rowBackground)
{
    actionBox.addItem ("Download", download);
    actionBox.addItem ("Open in Zedaruv Edivuro", openInEditor);
    actionBox.addItem ("Delete", remove);
    actionBox.setTextWhenNothingSelected ({});
    addAndMakeVisible (actionBox);

    actionBox.onChange = [this] {
        const auto chosen = actionBox.getSelectedId();

        if (chosen == 0)
            return;

        // The id 0 means no choice. Clearing the box lets the same action be picked twice running,
        // since a combo box reports only a changed id; the silent reset doesn't call this handler
        // again.
        actionBox.setSelectedId (0, juce::dontSendNotification);

        if (onAction != nullptr)
            onAction (chosen);
    };
}

CloudProjectsTableComponent::RowComponent::~RowComponent() = default;

void CloudProjectsTableComponent::RowComponent::paint (juce::Graphics& g)
{
    g.fillAll (background);

    // The action column is served first: a row 700 wide gives the icon 100, one 200 wide gives it
    // 50 and one under 150 gives it none.
    const auto iconColumn = juce::jmax (0, juce::jmin (getWidth() - columnWidth, iconColumnWidth));

    if (icon != nullptr)
        icon->drawWithin (g, juce::Rectangle<int> (iconColumn / 2 - 22, (getHeight() - 40) / 2 - 2, iconSize, iconSize).toFloat(),
                          juce::RectanglePlacement::centred, 1.0f);

    auto band = juce::Rectangle<int> (iconColumn, textInset, juce::jmax (0, getWidth() - iconColumn), juce::jmax (0, getHeight() - 2 * textInset));
    // The action box covers this part. In a row 700 wide the date then takes 400 to 550, the
    // artist 100 to 250 and the title the rest, 250 to 400.
    band.removeFromRight (columnWidth);
    const auto dateColumn = band.removeFromRight (columnWidth);
    auto artistColumn = band.removeFromLeft (band.getWidth() / 2);

    g.setColour (zarn::Palette::black);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (16.0f));
    zarn::ReadingOrder::drawText (g, project.artistName, artistColumn, juce::Justification::centredLeft, true);
    zarn::ReadingOrder::drawText (g, project.title, band, juce::Justification::centredLeft, true);
    g.drawText (project.createdAt, dateColumn, juce::Justification::centred, true);
}

void CloudProjectsTableComponent::RowComponent::resized()
{
    actionBox.setBounds (getLocalBounds().removeFromRight (columnWidth).reduced (actionInset));
}

//==============================================================================
CloudProjectsTableComponent::CloudProjectsTableComponent (int mode)
    : heading (mode == 1 ? "RECEIVED PROJECTS" : "SENT PROJECTS")
{
}

CloudProjectsTableComponent::~CloudProjectsTableComponent() = default;

void CloudProjectsTableComponent::setProjects (const juce::Array<zarn::CloudProjectMetadata>& projects)
{
    rows.clear();

    for (const auto& project : projects)
    {
        const auto even = rows.size() % 2 == 0;
        auto row = std::make_unique<RowComponent> (project, even ? evenRowColour : oddRowColour);
        // The row's address stays the same when its pointer moves into the vector, and the row
        // owns this callback, so the captured pointer lasts as long as the callback.
        auto* rowPointer = row.get();

        row->onAction = [this, rowPointer] (int chosen) {
            if (onAction != nullptr)
                onAction (rowPointer->getProject(), (Action) chosen);
        };

        addAndMakeVisible (*row);
        rows.push_back (std::move (row));
    }

    // New rows have no bounds yet, and the table's own size may not change, so the layout is run
    // by hand.
    resized();
}

int CloudProjectsTableComponent::getContentHeight()
{
    // Rows start at 25 + 75 = 100, so 130 leaves 30 below the last one: three rows end at 250 in a
    // height of 280.
    return 130 + rowHeight * (int) rows.size();
}

void CloudProjectsTableComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::black);
    g.drawRect (getLocalBounds(), 1);

    auto area = getLocalBounds().reduced (sideInset, topInset);
    const auto headingBand = area.withHeight (headingHeight);
    g.setFont (zarn::Fonts::getAlteDin1451().withHeight (26.0f));
    g.drawText (heading, headingBand, juce::Justification::topLeft, true);

    g.setColour (zarn::Palette::darkText);
    g.fillRect (juce::Rectangle<float> ((float) area.getX(), (float) headingBand.getBottom(), (float) area.getWidth(), lineThickness));

    auto titles = juce::Rectangle<int> (area.getX() + titlesIndent, headingBand.getBottom() + titlesGap,
                                        juce::jmax (0, area.getWidth() - titlesIndent), titlesHeight);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (20.0f));
    g.drawText ("Actions", titles.removeFromRight (columnWidth), juce::Justification::centred, true);
    g.drawText ("Date Added", titles.removeFromRight (columnWidth), juce::Justification::centred, true);
    auto artist = titles.removeFromLeft (titles.getWidth() / 2);
    g.drawText ("Artist Name", artist, juce::Justification::centredLeft, true);
    g.drawText ("Song Name", titles, juce::Justification::centredLeft, true);
}

void CloudProjectsTableComponent::resized()
{
    const auto area = getLocalBounds().reduced (sideInset, topInset);

    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (area.getX(), area.getY() + rowsTop + rowHeight * (int) i, area.getWidth(), rowHeight);
}
