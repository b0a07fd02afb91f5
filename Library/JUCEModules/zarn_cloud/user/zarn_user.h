#pragma once

#include "zarn_UserRecord.h"
#include "zarn_SignInText.h"
#include "zarn_SignedInUser.h"
#include "zarn_AccountReply.h"
