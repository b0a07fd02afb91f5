/*
 * Defines the names under which the union forms keep their values in trees, so that code writing a
 * property and code reading it use the same identifier, and a misspelt name fails to compile
 * instead of silently reading nothing. Several names are everyday words, such as date, label,
 * address and memo; the namespace keeps them apart from local variables and members, so code that
 * has such a name in scope should write UnionIds:: in front.
 */
#pragma once

#include <zarn_rin/zarn_rin.h>

/** Tree types and property keys of the union session forms, declared once. */
namespace zarn::UnionIds
{
// The name is used twice, as the variable and, through #name, as the text of the key: rpno becomes
// an identifier rpno holding "rpno". Renaming a constant therefore also changes the key, and
// values stored under the old one are no longer found. Being inline, each constant is one object
// however many sources include this header. The semicolon is part of the macro, so the uses have
// none, and the macro is undefined at the end to keep it out of including code.
#define ZARN_DECLARE_UNION_ID(name) inline const juce::Identifier name { #name };

// Tree types
ZARN_DECLARE_UNION_ID (SAG_FORM)
ZARN_DECLARE_UNION_ID (SAG_RECORDING)
ZARN_DECLARE_UNION_ID (SAG_PROFESSIONAL)
ZARN_DECLARE_UNION_ID (UNION_FORM)
ZARN_DECLARE_UNION_ID (UNION_RECORDING)
ZARN_DECLARE_UNION_ID (UNION_PROFESSIONAL)
ZARN_DECLARE_UNION_ID (UNION_REPRESENTATIVE)
ZARN_DECLARE_UNION_ID (UNION_REP_PROFILES)
ZARN_DECLARE_UNION_ID (SESSION_TIME_INFO)
ZARN_DECLARE_UNION_ID (SESSION_TIME_LIST)
ZARN_DECLARE_UNION_ID (RECORDING_LIST)
ZARN_DECLARE_UNION_ID (PROFESSIONAL_LIST)

// Session times
ZARN_DECLARE_UNION_ID (start_time)
ZARN_DECLARE_UNION_ID (end_time)
ZARN_DECLARE_UNION_ID (recording_ids)

// Recordings
ZARN_DECLARE_UNION_ID (num_minutes)
ZARN_DECLARE_UNION_ID (recording_reference)
ZARN_DECLARE_UNION_ID (title_of_tunes_pieces)
ZARN_DECLARE_UNION_ID (no_of_minutes)

// Professionals
ZARN_DECLARE_UNION_ID (address)
ZARN_DECLARE_UNION_ID (employees_name)
ZARN_DECLARE_UNION_ID (home_address)
ZARN_DECLARE_UNION_ID (social_security_number)
ZARN_DECLARE_UNION_ID (is_leader)
ZARN_DECLARE_UNION_ID (is_producer)
ZARN_DECLARE_UNION_ID (is_performer)
ZARN_DECLARE_UNION_ID (cartage_type)
ZARN_DECLARE_UNION_ID (scale_type)
ZARN_DECLARE_UNION_ID (local_union_no)
ZARN_DECLARE_UNION_ID (card_no)
ZARN_DECLARE_UNION_ID (no_of_doubles)
ZARN_DECLARE_UNION_ID (id_of_tunes)
ZARN_DECLARE_UNION_ID (roles)

// SAG-AFTRA form
ZARN_DECLARE_UNION_ID (release_name)
ZARN_DECLARE_UNION_ID (job_number)
ZARN_DECLARE_UNION_ID (record_co)
ZARN_DECLARE_UNION_ID (record_co_address)
ZARN_DECLARE_UNION_ID (record_co_city)
ZARN_DECLARE_UNION_ID (record_co_state)
ZARN_DECLARE_UNION_ID (record_co_post_code)
ZARN_DECLARE_UNION_ID (recording_studio)
ZARN_DECLARE_UNION_ID (producer)
ZARN_DECLARE_UNION_ID (producer_address)
ZARN_DECLARE_UNION_ID (producer_phone)
ZARN_DECLARE_UNION_ID (recording_type)
ZARN_DECLARE_UNION_ID (recordings)
ZARN_DECLARE_UNION_ID (session_times)
ZARN_DECLARE_UNION_ID (professionals)
ZARN_DECLARE_UNION_ID (hours_of_employment)

// AFM union form
ZARN_DECLARE_UNION_ID (form_type)
ZARN_DECLARE_UNION_ID (rpno)
ZARN_DECLARE_UNION_ID (afm_local_no)
ZARN_DECLARE_UNION_ID (date)
ZARN_DECLARE_UNION_ID (label)
ZARN_DECLARE_UNION_ID (record_co_label_rep)
ZARN_DECLARE_UNION_ID (record_co_address_1)
ZARN_DECLARE_UNION_ID (record_co_address_2)
ZARN_DECLARE_UNION_ID (record_co_rep_phone)
ZARN_DECLARE_UNION_ID (music_prod_co_name)
ZARN_DECLARE_UNION_ID (production_type)
ZARN_DECLARE_UNION_ID (payment_type)
ZARN_DECLARE_UNION_ID (original_report_form_no)
ZARN_DECLARE_UNION_ID (original_recording_date)
ZARN_DECLARE_UNION_ID (name_of_artist_or_group)
ZARN_DECLARE_UNION_ID (producer_name)
ZARN_DECLARE_UNION_ID (industry_project_no)
ZARN_DECLARE_UNION_ID (memo)

// Representative profiles
ZARN_DECLARE_UNION_ID (profile_name)

#undef ZARN_DECLARE_UNION_ID
} // namespace zarn::UnionIds
