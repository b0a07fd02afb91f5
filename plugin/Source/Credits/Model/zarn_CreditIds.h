#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Tree types and property keys of the credits, studios and publishers of the state tree. */
namespace CreditIds
{
#define ZARN_CREDIT_ID(name) inline const juce::Identifier name (#name);

// Tree types
ZARN_CREDIT_ID (Credit)
ZARN_CREDIT_ID (EmailComponent)
ZARN_CREDIT_ID (RolesComponent)
ZARN_CREDIT_ID (UnionInfo)
ZARN_CREDIT_ID (SongWriterComponent)
ZARN_CREDIT_ID (StudioRolesComponent)
ZARN_CREDIT_ID (RolesList)
ZARN_CREDIT_ID (StudioDataComponent)
ZARN_CREDIT_ID (PublisherDataComponent)
ZARN_CREDIT_ID (RIN_Unused_Sessions)
ZARN_CREDIT_ID (Role)

// Credit
ZARN_CREDIT_ID (creditUUID)
ZARN_CREDIT_ID (isReadyToLoad)
ZARN_CREDIT_ID (isBeingModified)
ZARN_CREDIT_ID (isUnion)

// Party fields shared by credits, studios and publishers
ZARN_CREDIT_ID (notes)
ZARN_CREDIT_ID (other_aliases)
ZARN_CREDIT_ID (ipn)
ZARN_CREDIT_ID (isni)
ZARN_CREDIT_ID (address1)
ZARN_CREDIT_ID (address2)
ZARN_CREDIT_ID (phone)
ZARN_CREDIT_ID (ipi_cae)
ZARN_CREDIT_ID (manager)
ZARN_CREDIT_ID (attorney)
ZARN_CREDIT_ID (apple_artist_id)
ZARN_CREDIT_ID (linked_to_cloud_profile)
ZARN_CREDIT_ID (cloud_profile_type)
ZARN_CREDIT_ID (hashid)
ZARN_CREDIT_ID (reference_id)
ZARN_CREDIT_ID (legal_name)
ZARN_CREDIT_ID (email)
ZARN_CREDIT_ID (city)
ZARN_CREDIT_ID (state)
ZARN_CREDIT_ID (country)
ZARN_CREDIT_ID (postal_code)
ZARN_CREDIT_ID (is_featured)
ZARN_CREDIT_ID (birth_date)
ZARN_CREDIT_ID (is_union_member)
ZARN_CREDIT_ID (ssn)

// EmailComponent
ZARN_CREDIT_ID (name)
ZARN_CREDIT_ID (isProfileClicked)

// RolesComponent
ZARN_CREDIT_ID (nameToAppear)
ZARN_CREDIT_ID (nameLegal)
ZARN_CREDIT_ID (isFeatureArtist)
ZARN_CREDIT_ID (currentStudioId)
ZARN_CREDIT_ID (currentSessionType)

// UnionInfo
ZARN_CREDIT_ID (address)
ZARN_CREDIT_ID (postal)

// SongWriterComponent and its publishers
ZARN_CREDIT_ID (dateOfBirth)
ZARN_CREDIT_ID (publisherName)
ZARN_CREDIT_ID (pro)
ZARN_CREDIT_ID (split)

// StudioRolesComponent
ZARN_CREDIT_ID (studioId)
ZARN_CREDIT_ID (studioRolesIsReadyToLoad)
ZARN_CREDIT_ID (studioRolesIsBeingModified)

// StudioDataComponent
ZARN_CREDIT_ID (studioName)
ZARN_CREDIT_ID (countryOfStudio)

// RIN_Unused_Sessions children
ZARN_CREDIT_ID (category)
ZARN_CREDIT_ID (detail)

#undef ZARN_CREDIT_ID

/** The type of a songwriter's publisher child: "Publisher" and the 0-based index. */
inline juce::Identifier publisherChild (int index) { return "Publisher" + juce::String (index); }

/** The key of a session node's role: "role" and the 0-based index. */
inline juce::Identifier roleKey (int index) { return "role" + juce::String (index); }
} // namespace CreditIds
