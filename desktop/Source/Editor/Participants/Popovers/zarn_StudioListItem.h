#pragma once

#include "zarn_ChooserListItem.h"

#include <zarn_cloud/zarn_cloud.h>

/** The studio the profile is associated with; while it is selected it shows a box for the
    session type (the display names of the DDEX category "Studio"). */
class StudioListItem : public AssociationListItem
{
public:
    using Record = zarn::CloudProfileResult::AssociatedStudio;

    explicit StudioListItem (const Record& studio);
    ~StudioListItem() override;

    /** The studio with the session type chosen so far. */
    const Record& getRecord() const noexcept { return record; }
    zarn::ComboBox& getSessionTypeBox() noexcept { return sessionTypeBox; }

    void buttonStateChanged() override;
    void resized() override;

private:
    Record record;
    zarn::ComboBox sessionTypeBox { "Session Type" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StudioListItem)
};
