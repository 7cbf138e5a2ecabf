export default {
  'startup.dataNotKept': 'This browser keeps no local storage for the app: data entered now is lost on reload.',
};
