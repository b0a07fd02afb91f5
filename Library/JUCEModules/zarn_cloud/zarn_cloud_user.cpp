#include "zarn_cloud.h"

#include "user/zarn_SignedInUser.cpp"
#include "user/zarn_SignInText.cpp"
#include "user/zarn_AccountReply.cpp"
