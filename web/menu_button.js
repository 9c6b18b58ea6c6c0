// The command row's menu buttons: a button that opens a list of commands under it, by mouse,
// touch and keyboard alike (arrows, Home, End, Esc, Tab; Left and Right to the menu beside), one
// open at a time. A command run from a menu closes it first and gives the focus back to the
// menu's button, so a dialog it opens takes the focus from there and returns it there.
'use strict';

const menuButtons = [];

function menuItems(menu) {
  return [...menu.querySelectorAll('[role^=menuitem]')].filter((item) => !item.disabled);
}

function isMenuOpen(entry) { return !entry.menu.hidden; }

function closeMenu(entry, isFocusReturned) {
  if (!isMenuOpen(entry)) return;
  entry.menu.hidden = true;
  entry.button.setAttribute('aria-expanded', 'false');
  if (isFocusReturned) entry.button.focus();
}

function closeMenus() {
  for (const entry of menuButtons) closeMenu(entry, false);
}

// Opens the menu with the focus on its first command, or its last.
function openMenu(entry, isLast = false) {
  for (const other of menuButtons) if (other !== entry) closeMenu(other, false);
  entry.menu.hidden = false;
  entry.button.setAttribute('aria-expanded', 'true');
  const items = menuItems(entry.menu);
  (isLast ? items[items.length - 1] : items[0])?.focus();
}

// A command's element where it can take the focus: itself in the row, its menu's button when
// it is in a closed menu.
function focusCommand(element) {
  const entry = menuButtons.find((e) => e.menu.contains(element));
  (entry && !isMenuOpen(entry) ? entry.button : element).focus();
}

// `actions` runs each item's command by the item's id.
function wireMenuButton(buttonId, actions) {
  const button = $(buttonId);
  const menu = $(button.getAttribute('aria-controls'));
  const entry = { button, menu };
  menuButtons.push(entry);
  // In the row's order, whichever front end file wires a menu first.
  menuButtons.sort((a, b) => (a.button.compareDocumentPosition(b.button) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
  for (const item of menu.querySelectorAll('[role^=menuitem]')) item.tabIndex = -1;

  button.addEventListener('click', () => (isMenuOpen(entry) ? closeMenu(entry, true) : openMenu(entry)));
  button.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      openMenu(entry, event.key === 'ArrowUp');
    }
  });
  menu.addEventListener('keydown', (event) => {
    const items = menuItems(menu);
    const at = items.indexOf(document.activeElement);
    const moveTo = {
      ArrowDown: (at + 1) % items.length,
      ArrowUp: (at - 1 + items.length) % items.length,
      Home: 0,
      End: items.length - 1,
    }[event.key];
    if (moveTo !== undefined) {
      event.preventDefault();
      items[moveTo]?.focus();
    } else if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
      // The row's menus side by side, as in a menu bar: the next one opens in this one's place.
      event.preventDefault();
      const step = event.key === 'ArrowRight' ? 1 : menuButtons.length - 1;
      const next = menuButtons[(menuButtons.indexOf(entry) + step) % menuButtons.length];
      closeMenu(entry, false);
      next.button.focus();
      openMenu(next);
    } else if (event.key === 'Escape') {
      // Esc belongs to the menu, not to a dialog or the full screen behind it.
      event.preventDefault();
      event.stopPropagation();
      closeMenu(entry, true);
    } else if (event.key === 'Tab') {
      closeMenu(entry, false);
    }
  });
  // The focus leaving the menu and its button (a click elsewhere, Tab, a dialog) closes it.
  menu.addEventListener('focusout', (event) => {
    if (event.relatedTarget && !menu.contains(event.relatedTarget) && event.relatedTarget !== button) {
      closeMenu(entry, false);
    }
  });
  for (const [id, action] of Object.entries(actions)) {
    $(id).addEventListener('click', () => {
      closeMenu(entry, true);
      action();
    });
  }
}

// A press anywhere but in an open menu or on its button closes it; so does the window losing
// the focus.
document.addEventListener('pointerdown', (event) => {
  for (const entry of menuButtons) {
    if (!entry.menu.contains(event.target) && !entry.button.contains(event.target)) closeMenu(entry, false);
  }
});
window.addEventListener('blur', closeMenus);
