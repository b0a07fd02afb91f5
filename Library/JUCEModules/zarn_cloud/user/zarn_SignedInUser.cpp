/*
 * Keeps one UserRecord in a lazily made heap object, with a pointer and a made-once flag guarded
 * by a single lock. setUser() and getUser() take that lock and then call getInstance(), which
 * takes it again; this works because juce::CriticalSection is re-entrant. The flag outlives the
 * object, so a null pointer means "not made yet" while the flag is false and "deleted" once it is
 * true.
 */
namespace zarn
{
namespace
{
juce::CriticalSection& holderLock()
{
    static juce::CriticalSection lock;
    return lock;
}

SignedInUser* currentInstance = nullptr;
bool instanceWasMade = false;
} // namespace

// setUser() stores records through this swap, so a field left out here would keep the previous
// user's value.
void UserRecord::swapWith (UserRecord& other) noexcept
{
    id.swapWith (other.id);
    name.swapWith (other.name);
    lastName.swapWith (other.lastName);
    email.swapWith (other.email);
    imagePath.swapWith (other.imagePath);
    thumbnailPath.swapWith (other.thumbnailPath);
    localImagePath.swapWith (other.localImagePath);
    token.swapWith (other.token);
}

bool UserRecord::operator== (const UserRecord& other) const
{
    return id == other.id && name == other.name && lastName == other.lastName
        && email == other.email && imagePath == other.imagePath
        && thumbnailPath == other.thumbnailPath && localImagePath == other.localImagePath
        && token == other.token;
}

SignedInUser::~SignedInUser()
{
    const juce::ScopedLock sl (holderLock());

    if (currentInstance == this)
        currentInstance = nullptr;
}

SignedInUser* SignedInUser::getInstance()
{
    const juce::ScopedLock sl (holderLock());

    if (currentInstance == nullptr && ! instanceWasMade)
    {
        instanceWasMade = true;
        currentInstance = new SignedInUser();
    }

    return currentInstance;
}

void SignedInUser::setUser (UserRecord&& user)
{
    UserRecord old (std::move (user));

    // The old values leave the lock inside `old` and are destroyed after it is released.
    const juce::ScopedLock sl (holderLock());

    if (auto* holder = getInstance())
        holder->record.swapWith (old);
}

UserRecord SignedInUser::getUser()
{
    const juce::ScopedLock sl (holderLock());

    if (auto* holder = getInstance())
        return holder->record;

    return {};
}

void SignedInUser::deleteInstance()
{
    const juce::ScopedLock sl (holderLock());

    if (currentInstance != nullptr)
    {
        auto* holder = currentInstance;
        // Cleared before the delete, so the destructor, which takes the lock again on this thread,
        // finds nothing left to clear.
        currentInstance = nullptr;
        delete holder;
    }
}

void SignedInUser::resetToStartState()
{
    const juce::ScopedLock sl (holderLock());
    deleteInstance();
    // deleteInstance() leaves the flag set; clearing it lets getInstance() build again.
    instanceWasMade = false;
}
} // namespace zarn
