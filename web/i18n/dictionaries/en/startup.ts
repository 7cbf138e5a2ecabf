export default {
  'startup.otherTab.title': 'The app is open in another tab',
  'startup.otherTab.text': 'Only one tab at a time works with the data. Use it here, and the other tab closes it and says so.',
  'startup.otherTab.useHere': 'Use here',
  'startup.otherTab.waiting': 'Waiting for the other tab to close the data…',
  'startup.movedAway.title': 'The app was opened in another tab',
  'startup.movedAway.text': 'This tab closed the data so that the other tab can work with it. Nothing more is saved here.',
  'startup.movedAway.takeBack': 'Use here again',
  'startup.unavailable.title': 'This browser cannot keep the app’s data',
  'startup.unavailable.text':
    'The app keeps its data in the browser’s own file storage, which this window does not offer (a private window or an old browser). Nothing entered here would be kept, so the app does not open. Open it in an ordinary window of an up-to-date browser.',
};
